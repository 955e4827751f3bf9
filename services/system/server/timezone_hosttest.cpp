#include "timezone.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "testing.h"
#include "zyph/resource.h"
#include "log_capture.h"

namespace fs = boost::filesystem;
using ZYPH::Resource;
using zyph_testing::readFile;
using zyph_testing::writeFile;

namespace {

const std::string kZoneinfo = "/usr/share/zoneinfo/";
const std::string kZoneData = std::string("TZif2") + std::string(39, '\0');
// Time-zone data outside the zone folder, for links that lead out of it.
const std::string kEtcZoneCopy = "/etc/zyph-zone-copy";
// Names of the longest zone path that fits, and of one character more.
const std::string kLongestName = "Test/" + std::string(93, 'L');
const std::string kTooLongName = "Test/" + std::string(94, 'L');

void removePath(const std::string& path) {
  boost::system::error_code ignored;
  fs::remove_all(path, ignored);
}

void setLayout(int osType) {
  removePath("/etc/network");
  removePath("/etc/sysconfig");
  removePath("/etc/timezone");
  removePath("/etc/localtime");
  if (osType == Resource::OS_DEBIAN) fs::create_directories("/etc/network");
  if (osType == Resource::OS_REDHAT) fs::create_directories("/etc/sysconfig/network-scripts");
  if (osType == Resource::OS_SUSE) fs::create_directories("/etc/sysconfig/network");
  ASSERT_EQ(Resource::getOSType(), osType);
}

std::string linkTarget(const std::string& path) {
  boost::system::error_code error;
  fs::path target = fs::read_symlink(path, error);
  return error ? std::string() : target.string();
}

// What a path is: missing, a link and its target, a file and its content, a directory and its names.
std::string describe(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return "missing";
  if (S_ISLNK(info.st_mode)) return "link to " + linkTarget(path);
  if (S_ISREG(info.st_mode)) return "file: " + readFile(path);
  std::string names = "directory:";
  if (S_ISDIR(info.st_mode)) {
    std::vector<std::string> sorted;
    for (const fs::directory_entry& e : fs::directory_iterator(path)) sorted.push_back(e.path().filename().string());
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& n : sorted) names += " " + n;
  }
  return names;
}

// The names in /etc (so that a left-over file shows) and the time-zone files in detail.
std::map<std::string, std::string> etcState() {
  std::map<std::string, std::string> state;
  for (const fs::directory_entry& e : fs::directory_iterator("/etc")) state[e.path().string()] = "present";
  for (const char* path : {"/etc/timezone", "/etc/sysconfig/clock", "/etc/localtime", "/etc/sysconfig"}) {
    state[path] = describe(path);
  }
  return state;
}

class TimezoneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    removePath(kZoneinfo + "Test");
    for (const char* name : {"Test/Zone_A", "Test/Zone-B+1", "Test/Region/City"}) {
      writeFile(kZoneinfo + name, kZoneData);
    }
    writeFile(kZoneinfo + kLongestName, kZoneData);
    writeFile(kZoneinfo + kTooLongName, kZoneData);
    writeFile(kZoneinfo + "Test/NotZone", "# not time-zone data\n");
    writeFile(kZoneinfo + "Test/Short", "TZ");
    writeFile(kEtcZoneCopy, kZoneData);
    const std::pair<const char*, const char*> links[] = {
        {"Test/Alias", "/usr/share/zoneinfo/Test/Zone_A"},
        {"Test/Sibling", "../Test/Region/City"},
        {"Test/OutAndBack", "/etc/../usr/share/zoneinfo/Test/Zone_A"},
        {"Test/RegionLink", "/usr/share/zoneinfo/Test/Region"},
        {"Test/Back", "/etc/zyph-zone-copy"},
        {"Test/Up", "../../../../etc/zyph-zone-copy"},
        {"Test/Etc", "/etc"},
        {"Test/ViaLocaltime", "/etc/localtime"},
        {"Test/Loop", "Loop"},
        {"Test/Dangling", "Nowhere"},
    };
    for (const auto& link : links) fs::create_symlink(link.second, kZoneinfo + link.first);
    // As the time-zone data package ships it.
    removePath(kZoneinfo + "localtime");
    fs::create_symlink("/etc/localtime", kZoneinfo + "localtime");
  }
  static void TearDownTestSuite() {
    removePath(kZoneinfo + "Test");
    removePath(kEtcZoneCopy);
  }

  void TearDown() override { setLayout(Resource::OS_UNKNOWN); }
};

TEST_F(TimezoneTest, ReadsTheClockKeyWithoutQuotes) {
  struct Case {
    int osType;
    const char* clock;
    const char* expected;
  } cases[] = {
      {Resource::OS_REDHAT, "# clock\nUTC=true\nZONE=\"UTC\"\n", "UTC"},
      {Resource::OS_REDHAT, "ZONE=UTC\n", "UTC"},
      {Resource::OS_REDHAT, "ZONE=\"\n", "\""},
      {Resource::OS_REDHAT, "ZONE=\"Europe/Berlin\"\nZONE=\"UTC\"\n", "Europe/Berlin"},
      {Resource::OS_REDHAT, "TIMEZONE=\"UTC\"\n", ""},
      {Resource::OS_SUSE, "ZONE=\"UTC\"\nTIMEZONE=\"Europe/Berlin\"\n", "Europe/Berlin"},
      {Resource::OS_SUSE, "HWCLOCK=\"-u\"\n", ""},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    writeFile("/etc/sysconfig/clock", c.clock);
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::getSystemTimezone(), c.expected) << c.clock;
    EXPECT_EQ(capture.text(), "") << c.clock;
  }
}

TEST_F(TimezoneTest, ReadsTheFirstLineOfEtcTimezone) {
  struct Case {
    const char* content;
    const char* expected;
  } cases[] = {
      {"Europe/Berlin\n", "Europe/Berlin"},
      {"Europe/Berlin", "Europe/Berlin"},
      {"Europe/Berlin \t\r\nAsia/Tokyo\n", "Europe/Berlin"},
      {"", ""},
  };
  setLayout(Resource::OS_DEBIAN);
  for (const Case& c : cases) {
    writeFile("/etc/timezone", c.content);
    EXPECT_EQ(Timezone::getSystemTimezone(), c.expected) << c.content;
  }
}

TEST_F(TimezoneTest, ReadingFailuresGiveTheEmptyName) {
  struct Case {
    int osType;
    const char* message;
  } cases[] = {
      {Resource::OS_REDHAT,
       "SetTimezone: Could not open /etc/sysconfig/clock file for reading timezone (Errno 2: No such file or "
       "directory)\n"},
      {Resource::OS_SUSE, "SetTimezone: Could not open /etc/sysconfig/clock file for reading timezone (Errno "},
      {Resource::OS_DEBIAN,
       "SetTimezone: Could not open  /etc/timezone file for reading timezone (Errno 2: No such file or "
       "directory)\n"},
      {Resource::OS_UNKNOWN, "SetTimezone: Unknown OS type: 0\n"},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::getSystemTimezone(), "");
    EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.message;
  }
}

TEST_F(TimezoneTest, SetsTheClockKeyAndTheLink) {
  struct Case {
    int osType;
    const char* before;
    const char* after;
  } cases[] = {
      {Resource::OS_REDHAT, "# clock\nZONE=\"Old/Zone\"\nUTC=true\nZONE=\"Other\"\n",
       "# clock\nZONE=\"Test/Zone_A\"\nUTC=true\n"},
      {Resource::OS_REDHAT, "UTC=true", "UTC=true\nZONE=\"Test/Zone_A\"\n"},
      {Resource::OS_SUSE, "ZONE=\"Keep\"\nTIMEZONE=\"Old/Zone\"\n", "ZONE=\"Keep\"\nTIMEZONE=\"Test/Zone_A\"\n"},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    writeFile("/etc/sysconfig/clock", c.before);
    EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 1) << c.before;
    EXPECT_EQ(readFile("/etc/sysconfig/clock"), c.after);
    EXPECT_EQ(linkTarget("/etc/localtime"), kZoneinfo + "Test/Zone_A");
    EXPECT_EQ(Timezone::getSystemTimezone(), "Test/Zone_A");
  }
}

TEST_F(TimezoneTest, SetsEtcTimezoneAndReplacesAnyLocaltime) {
  setLayout(Resource::OS_DEBIAN);
  writeFile("/etc/timezone", "Old/Zone\n");
  writeFile("/etc/localtime", kZoneData);  // a copied zone file, not a link
  const std::string names[] = {"Test/Zone-B+1", "Test/Region/City", "Test/Alias",     "Test/Sibling",
                               "Test/OutAndBack", "Test/RegionLink/City", kLongestName};
  for (const std::string& name : names) {
    EXPECT_EQ(Timezone::setSystemTimezone(name), 1) << name;
    EXPECT_EQ(readFile("/etc/timezone"), name);
    EXPECT_EQ(linkTarget("/etc/localtime"), kZoneinfo + name);
    EXPECT_EQ(Timezone::getSystemTimezone(), name);
  }
  removePath("/etc/timezone");
  EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 1);
  EXPECT_EQ(readFile("/etc/timezone"), "Test/Zone_A");
}

TEST_F(TimezoneTest, RefusedNamesTouchNothing) {
  const std::string malformed = "Unrecognizable Timezone Format, Cannot set the timezone. (Errno ";
  const std::string missing =
      "Timezone directory does not exist under /usr/share/zoneinfo. Please copy the file over before "
      "setting timezone (Errno ";
  const std::string notZone = "Not a timezone data file, Cannot set the timezone. file=";
  const std::string outside = "Timezone file lies outside /usr/share/zoneinfo, Cannot set the timezone. file=";
  const std::string through = "Timezone file is reached through /etc/localtime, Cannot set the timezone. file=";
  const std::string tooLong = "Timezone name is too long";
  std::string repeated;
  for (int i = 0; i < 50000; ++i) repeated += "a/";
  struct Case {
    std::string name;
    std::string message;
  } cases[] = {
      {"Test/Zone A", malformed},
      {"../../../etc/passwd", malformed},
      {"Test/../Test/Zone_A", malformed},
      {"Test/./Zone_A", malformed},
      {"Test/Zone_A\n", malformed},
      {std::string("Test/Zone_A\0x", 13), malformed},
      {"Test/Zon\xc3\xa9", malformed},
      {std::string(100000, 'a') + "!", malformed},
      // Only the one plain spelling of a name is taken.
      {"/Test/Zone_A", malformed},
      {"//Test//Zone_A", malformed},
      {"Test//Zone_A", malformed},
      {"Test/Zone_A/", malformed},
      {"Test/", malformed},
      {"", malformed},
      {"Test/Missing", missing + "2: No such file or directory)"},
      {"Test/Dangling", missing + "2: No such file or directory)"},
      {"Test/Loop", missing + "40: Too many levels of symbolic links)"},
      {"Test/Zone_A/City", missing + "20: Not a directory)"},
      {"Test", notZone + kZoneinfo + "Test\n"},
      {"Test/Region", notZone},
      {"Test/RegionLink", notZone},
      {"Test/NotZone", notZone},
      {"Test/Short", notZone},
      {"Test/Etc", outside + "/etc\n"},
      {"Test/Back", outside + kEtcZoneCopy + "\n"},
      {"Test/Up", outside + kEtcZoneCopy + "\n"},
      {"Test/Etc/zyph-zone-copy", outside + kEtcZoneCopy + "\n"},
      {"localtime", through + kZoneinfo + "localtime\n"},
      {"Test/ViaLocaltime", through},
      {"Test/Etc/localtime", through},
      {kTooLongName, tooLong},
      {repeated, tooLong},
  };
  for (int osType : {Resource::OS_DEBIAN, Resource::OS_REDHAT}) {
    setLayout(osType);
    writeFile("/etc/timezone", "Old/Zone\n");
    writeFile("/etc/sysconfig/clock", "ZONE=\"Old/Zone\"\n");
    fs::create_symlink(kZoneinfo + "Test/Zone_A", "/etc/localtime");
    const std::map<std::string, std::string> before = etcState();
    for (const Case& c : cases) {
      const std::string shown = c.name.substr(0, 40);
      zyph_testing::LogCapture capture;
      int result = -1;
      EXPECT_NO_THROW(result = Timezone::setSystemTimezone(c.name)) << shown;
      EXPECT_EQ(result, 0) << shown;
      const std::string log = capture.text();
      EXPECT_NE(log.find("[ERROR] SetTimezone: " + c.message), std::string::npos) << shown << "\n" << log;
      EXPECT_EQ(etcState(), before) << shown;
    }
  }
}

// The zone folder's "localtime" leads back to "/etc/localtime", whatever that is: never a zone.
TEST_F(TimezoneTest, LocaltimeIsNeverAZone) {
  setLayout(Resource::OS_DEBIAN);
  writeFile("/etc/timezone", "Old/Zone\n");
  for (const char* localtime : {"link", "copy", "absent"}) {
    removePath("/etc/localtime");
    if (localtime == std::string("link")) fs::create_symlink(kZoneinfo + "Test/Zone_A", "/etc/localtime");
    if (localtime == std::string("copy")) writeFile("/etc/localtime", kZoneData);
    const std::map<std::string, std::string> before = etcState();
    for (const char* name : {"localtime", "Test/ViaLocaltime", "Test/Etc/localtime"}) {
      zyph_testing::LogCapture capture;
      EXPECT_EQ(Timezone::setSystemTimezone(name), 0) << localtime << ": " << name;
      const std::string log = capture.text();
      EXPECT_NE(log.find("[ERROR] SetTimezone: "), std::string::npos) << localtime << ": " << name;
      EXPECT_EQ(etcState(), before) << localtime << ": " << name;
    }
  }
}

TEST_F(TimezoneTest, UnknownLayoutSetsNothing) {
  setLayout(Resource::OS_UNKNOWN);
  writeFile("/etc/timezone", "Old/Zone\n");
  const std::map<std::string, std::string> before = etcState();
  zyph_testing::LogCapture capture;
  EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 0);
  EXPECT_NE(capture.text().find("[ERROR] SetTimezone: Unknown OS type: 0\n"),
            std::string::npos);
  EXPECT_EQ(etcState(), before);
}

// A directory in the way of a rename or a rewrite makes the step fail; the old state must stay.
TEST_F(TimezoneTest, FailedStepLeavesTheHostAsItWas) {
  struct Case {
    int osType;
    const char* blocked;  // made a non-empty directory
    const char* message;
  } cases[] = {
      {Resource::OS_DEBIAN, "/etc/localtime",
       "[ERROR] SetTimezone: Could not create a symlink to /etc/localtime (Errno 21: Is a directory)\n"},
      {Resource::OS_REDHAT, "/etc/localtime", "[ERROR] SetTimezone: Could not create a symlink to /etc/localtime"},
      {Resource::OS_SUSE, "/etc/localtime", "[ERROR] SetTimezone: Could not create a symlink to /etc/localtime"},
      {Resource::OS_DEBIAN, "/etc/timezone", "[ERROR] SetTimezone: Could not open  /etc/timezone file for writing"},
      {Resource::OS_REDHAT, "/etc/sysconfig/clock", "[ERROR] Failed to write file /etc/sysconfig/clock"},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    writeFile("/etc/timezone", "Old/Zone\n");
    writeFile("/etc/sysconfig/clock", "ZONE=\"Old/Zone\"\nTIMEZONE=\"Old/Zone\"\n");
    fs::create_symlink(kZoneinfo + "Test/Zone-B+1", "/etc/localtime");
    removePath(c.blocked);
    writeFile(std::string(c.blocked) + "/inside", "keep\n");
    const std::map<std::string, std::string> before = etcState();
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 0) << c.blocked;
    const std::string log = capture.text();
    EXPECT_NE(log.find(c.message), std::string::npos) << c.message << "\n" << log;
    EXPECT_EQ(etcState(), before) << c.blocked;
  }
}

}  // namespace
