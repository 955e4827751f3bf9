/*
 * Exercises Timezone on the live "/etc" and "/usr/share/zoneinfo" of the machine running it, so it
 * needs the right to write there and a host whose own zone settings may be lost. The suite plants
 * a "Test" tree of zone files and links once. A test then gives "/etc" one distribution's layout,
 * writes that layout's zone files and calls Timezone under a log capture. Refusals and failed
 * steps are judged by comparing snapshots of "/etc" taken before and after the call, successes by
 * the files, the link and the name read back. All tests share the same paths, so they cannot run
 * in parallel.
 */
#include "timezone.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <boost/filesystem.hpp>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "log_capture.h"
#include "testing.h"
#include "zyph/resource.h"

namespace fs = boost::filesystem;
using ZYPH::Resource;
using zyph_testing::readFile;
using zyph_testing::writeFile;

namespace {

const std::string kZoneinfo = "/usr/share/zoneinfo/";
// 5 + 39 = 44 bytes, the size of a TZif header: the magic, a version and zeros for the rest. It
// holds no transitions, so it serves to be recognised as zone data, not to convert times.
const std::string kZoneData = std::string("TZif2") + std::string(39, '\0');
// Time-zone data outside the zone folder, for links that lead out of it.
const std::string kEtcZoneCopy = "/etc/zyph-zone-copy";
// Names of the longest zone path that fits, and of one character more.
const std::string kLongestName = "Test/" + std::string(93, 'L');
// 5 + 94 = 99 characters. The name above has 5 + 93 = 98, which with the 20 characters of the
// folder makes a path of 118.
const std::string kTooLongName = "Test/" + std::string(94, 'L');

// The error code overload keeps a missing path from throwing, so callers can clear paths that may
// not exist. A symbolic link is removed itself and not followed, which matters for "Test/Etc", a
// link to the real "/etc".
void removePath(const std::string& path) {
  boost::system::error_code ignored;
  fs::remove_all(path, ignored);
}

// The layout is told by folders alone, so the marks of the others have to go before the wanted one
// is made; OS_UNKNOWN makes none. The zone files go too, so callers must write theirs afterwards.
void setLayout(int osType) {
  removePath("/etc/network");
  removePath("/etc/sysconfig");
  removePath("/etc/timezone");
  removePath("/etc/localtime");
  if (osType == Resource::OS_DEBIAN) fs::create_directories("/etc/network");
  if (osType == Resource::OS_REDHAT) fs::create_directories("/etc/sysconfig/network-scripts");
  if (osType == Resource::OS_SUSE) fs::create_directories("/etc/sysconfig/network");
  // This also catches a removal that failed silently. A failed ASSERT only leaves this function;
  // the calling test goes on.
  ASSERT_EQ(Resource::getOSType(), osType);
}

// Gives the text stored in the link, one step and unresolved, so a test can tell a link to
// "Test/Alias" from one to the file behind it. A path that is missing or no link gives the empty
// string.
std::string linkTarget(const std::string& path) {
  boost::system::error_code error;
  fs::path target = fs::read_symlink(path, error);
  return error ? std::string() : target.string();
}

// What a path is: missing, a link and its target, a file and its content, a directory and its
// names.
std::string describe(const std::string& path) {
  struct stat info;
  // With lstat a link is described as a link even when its target is gone; stat would report a
  // dangling one as missing.
  if (lstat(path.c_str(), &info) != 0) return "missing";
  if (S_ISLNK(info.st_mode)) return "link to " + linkTarget(path);
  if (S_ISREG(info.st_mode)) return "file: " + readFile(path);
  // Told by type alone, because opening a pipe that has no writer would block the test.
  if (S_ISFIFO(info.st_mode)) return "named pipe";
  std::string names = "directory:";
  if (S_ISDIR(info.st_mode)) {
    std::vector<std::string> sorted;
    for (const fs::directory_entry& e : fs::directory_iterator(path))
      sorted.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; without sorting, two snapshots of an unchanged
    // folder could differ.
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& n : sorted) names += " " + n;
  }
  return names;
}

// The log lines of `log` without their time stamps: each from its level on.
std::string messages(const std::string& log) {
  std::string result;
  std::string::size_type start = 0;
  while (start < log.size()) {
    std::string::size_type end = log.find('\n', start);
    // One past the line feed, so that each piece keeps its own; a last line without one runs to
    // the end of the text.
    end = end == std::string::npos ? log.size() : end + 1;
    const std::string line = log.substr(start, end - start);
    const std::string::size_type level = line.find(" [");
    // Cuts after the blank, so "<stamp> [ERROR] x" becomes "[ERROR] x". A line without " [" is
    // kept whole, so that unexpected output still breaks an exact comparison.
    result += level == std::string::npos ? line : line.substr(level + 1);
    start = end;
  }
  return result;
}

// The names in /etc (so that a left-over file shows) and the time-zone files in detail.
std::map<std::string, std::string> etcState() {
  // The snapshot is a plain map, so one comparison covers everything. Other entries of "/etc"
  // count by name only: a change inside them goes unnoticed.
  std::map<std::string, std::string> state;
  for (const fs::directory_entry& e : fs::directory_iterator("/etc"))
    state[e.path().string()] = "present";
  for (const char* path :
       {"/etc/timezone", "/etc/sysconfig/clock", "/etc/localtime", "/etc/sysconfig"}) {
    // Replaces the "present" entered above, and adds "missing" for a path that does not exist, so
    // these four keys are in every snapshot. The names listed for "/etc/sysconfig" reveal a file
    // left beside the clock file.
    state[path] = describe(path);
  }
  return state;
}

// Shares the planted zone tree among the tests, which only read it; what they change lies in
// "/etc" and is cleared after each one.
class TimezoneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Clears what an interrupted run left behind; creating the links below would otherwise throw
    // because they exist.
    removePath(kZoneinfo + "Test");
    for (const char* name : {"Test/Zone_A", "Test/Zone-B+1", "Test/Region/City"}) {
      writeFile(kZoneinfo + name, kZoneData);
    }
    writeFile(kZoneinfo + kLongestName, kZoneData);
    writeFile(kZoneinfo + kTooLongName, kZoneData);
    writeFile(kZoneinfo + "Test/NotZone", "# not time-zone data\n");
    // Two bytes are fewer than the four of the magic, so the check for zone data has to cope with
    // a short read.
    writeFile(kZoneinfo + "Test/Short", "TZ");
    writeFile(kEtcZoneCopy, kZoneData);
    // Link name, then target. The first four end inside the zone folder, even where the way leads
    // through "/etc/.."; Back, Up and Etc end outside it. Up climbs from "Test" over zoneinfo,
    // share and usr to the root, hence four "..". Loop points to itself, Dangling to nothing.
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
    // The target comes first and the link's place second. Targets are stored as text and not
    // looked up, so the looping and dangling ones can be made as well.
    for (const auto& link : links) fs::create_symlink(link.second, kZoneinfo + link.first);
    // As the time-zone data package ships it.
    removePath(kZoneinfo + "localtime");
    fs::create_symlink("/etc/localtime", kZoneinfo + "localtime");
  }
  static void TearDownTestSuite() {
    removePath(kZoneinfo + "Test");
    removePath(kEtcZoneCopy);
  }

  // Runs after a fatal failure too, so that no zone file or layout folder carries over into the
  // next test.
  void TearDown() override { setLayout(Resource::OS_UNKNOWN); }
};

// As the shell that sources the file: the last assignment holds, blanks and line ends around
// the value are no part of it.
TEST_F(TimezoneTest, ReadsTheLastClockAssignmentWithoutQuotesOrBlanks) {
  // A lone quote is one character long and so stays as the value. An empty last assignment wins
  // over an earlier name, while a commented one does not count. Each layout knows only its own
  // key: ZONE must not match inside TIMEZONE.
  struct Case {
    int osType;
    const char* clock;
    const char* expected;
  } cases[] = {
      {Resource::OS_REDHAT, "# clock\nUTC=true\nZONE=\"UTC\"\n", "UTC"},
      {Resource::OS_REDHAT, "ZONE=UTC\n", "UTC"},
      {Resource::OS_REDHAT, "ZONE=\"\n", "\""},
      {Resource::OS_REDHAT, "ZONE=\"Europe/Berlin\"\nZONE=\"UTC\"\n", "UTC"},
      {Resource::OS_REDHAT, "ZONE=\"Europe/Berlin\"\nZONE=\"UTC\"\n# ZONE=\"Asia/Tokyo\"\n", "UTC"},
      {Resource::OS_REDHAT, "ZONE=\"Europe/Berlin\"\nZONE=\n", ""},
      {Resource::OS_REDHAT, "UTC=true\r\nZONE=\"Europe/Paris\"\r\n", "Europe/Paris"},
      {Resource::OS_REDHAT, "  ZONE = \"Europe/Paris\" \t\r\n", "Europe/Paris"},
      {Resource::OS_REDHAT, "ZONE=Europe/Paris\r", "Europe/Paris"},
      {Resource::OS_REDHAT, "TIMEZONE=\"UTC\"\n", ""},
      {Resource::OS_SUSE, "ZONE=\"UTC\"\nTIMEZONE=\"Europe/Berlin\"\n", "Europe/Berlin"},
      {Resource::OS_SUSE, "TIMEZONE=\"UTC\"\r\nTIMEZONE=\"Europe/Berlin\"\r\nZONE=\"UTC\"\r\n",
       "Europe/Berlin"},
      {Resource::OS_SUSE, "HWCLOCK=\"-u\"\n", ""},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    writeFile("/etc/sysconfig/clock", c.clock);
    // Opened after the set-up, so it holds only what the call logs.
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::getSystemTimezone(), c.expected) << c.clock;
    // A clock file without the key gives the empty name without a log line, unlike a file that
    // cannot be opened.
    EXPECT_EQ(capture.text(), "") << c.clock;
  }
}

// The first line that is neither blank nor a comment, without the blanks around it, and of that
// at most 119 bytes.
TEST_F(TimezoneTest, ReadsTheFirstZoneLineOfEtcTimezone) {
  // Longer than the 119 bytes that are kept. In its case the two leading blanks do not count
  // towards them.
  const std::string longName(150, 'L');
  // The cut comes before the last trim: of 118 letters and " x", the 119 bytes end in the blank,
  // which then goes, leaving 118. A comment of 10000 characters must be skipped whole, not taken
  // up again in its middle. The length 19 (13 + 1 + 5) carries the zero byte into the file, where
  // it ends the name.
  struct Case {
    std::string content;
    std::string expected;
  } cases[] = {
      {"Europe/Berlin\n", "Europe/Berlin"},
      {"Europe/Berlin", "Europe/Berlin"},
      {"Europe/Berlin \t\r\nAsia/Tokyo\n", "Europe/Berlin"},
      {"Europe/Paris\r\n", "Europe/Paris"},
      {"# Set by the installer\nEurope/Paris\n", "Europe/Paris"},
      {"\n \t\r\n   Europe/Paris  \n", "Europe/Paris"},
      {"   # an indented comment\n#\n\tAsia/Tokyo\n# Europe/Paris\n", "Asia/Tokyo"},
      {"# " + std::string(10000, 'c') + "\nEurope/Paris\n", "Europe/Paris"},
      {"# only a comment\n\n", ""},
      {"  " + longName + "\n", longName.substr(0, 119)},
      {std::string(118, 'L') + " x\n", std::string(118, 'L')},
      {std::string("Europe/Berlin\0junk\n", 19), "Europe/Berlin"},
      {"", ""},
  };
  setLayout(Resource::OS_DEBIAN);
  for (const Case& c : cases) {
    writeFile("/etc/timezone", c.content);
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::getSystemTimezone(), c.expected) << c.content.substr(0, 40);
    EXPECT_EQ(capture.text(), "") << c.content.substr(0, 40);
  }
}

TEST_F(TimezoneTest, ReadingFailuresGiveTheEmptyName) {
  // The messages are matched as parts of the log. The two blanks before "/etc/timezone" belong to
  // the text, and the SUSE entry stops before the error number.
  struct Case {
    int osType;
    const char* message;
  } cases[] = {
      {Resource::OS_REDHAT,
       "[ERROR] GetTimezone: Could not open /etc/sysconfig/clock file for reading timezone "
       "(Errno 2: No such file or directory)\n"},
      {Resource::OS_SUSE,
       "[ERROR] GetTimezone: Could not open /etc/sysconfig/clock file for reading timezone "
       "(Errno "},
      {Resource::OS_DEBIAN,
       "[ERROR] GetTimezone: Could not open  /etc/timezone file for reading timezone "
       "(Errno 2: No such file or directory)\n"},
      {Resource::OS_UNKNOWN, "[ERROR] GetTimezone: Unknown OS type: 0\n"},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::getSystemTimezone(), "");
    EXPECT_NE(capture.text().find(c.message), std::string::npos) << c.message;
  }
}

// The new value takes the place of the first assignment and later ones are dropped, so the
// last-one-wins reading finds it. Other lines and the other layout's key stay. Without the key a
// line is added, after a line feed if the file did not end in one.
TEST_F(TimezoneTest, SetsTheClockKeyAndTheLink) {
  struct Case {
    int osType;
    const char* before;
    const char* after;
  } cases[] = {
      {Resource::OS_REDHAT, "# clock\nZONE=\"Old/Zone\"\nUTC=true\nZONE=\"Other\"\n",
       "# clock\nZONE=\"Test/Zone_A\"\nUTC=true\n"},
      {Resource::OS_REDHAT, "UTC=true", "UTC=true\nZONE=\"Test/Zone_A\"\n"},
      {Resource::OS_SUSE, "ZONE=\"Keep\"\nTIMEZONE=\"Old/Zone\"\n",
       "ZONE=\"Keep\"\nTIMEZONE=\"Test/Zone_A\"\n"},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    writeFile("/etc/sysconfig/clock", c.before);
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 1) << c.before;
    EXPECT_TRUE(capture.logged("[INFO] SetTimezone: Set new Timezone: Test/Zone_A"))
        << capture.text();
    EXPECT_EQ(readFile("/etc/sysconfig/clock"), c.after);
    EXPECT_EQ(linkTarget("/etc/localtime"), kZoneinfo + "Test/Zone_A");
    // Reads the name back, so that writer and reader agree on key and quoting.
    EXPECT_EQ(Timezone::getSystemTimezone(), "Test/Zone_A");
  }
}

TEST_F(TimezoneTest, SetsEtcTimezoneAndReplacesAnyLocaltime) {
  setLayout(Resource::OS_DEBIAN);
  writeFile("/etc/timezone", "Old/Zone\n");
  writeFile("/etc/localtime", kZoneData);  // a copied zone file, not a link
  // Accepted names, some of them reached through links, up to the longest allowed. The first
  // replaces the copied file, each later one the link made before it.
  const std::string names[] = {"Test/Zone-B+1", "Test/Region/City", "Test/Alias",
                               "Test/Sibling",  "Test/OutAndBack",  "Test/RegionLink/City",
                               kLongestName};
  for (const std::string& name : names) {
    EXPECT_EQ(Timezone::setSystemTimezone(name), 1) << name;
    // The file holds the bare name, with no line feed after it.
    EXPECT_EQ(readFile("/etc/timezone"), name);
    // The link keeps the name as it was asked for: for "Test/Alias" it leads to the alias, not to
    // Zone_A.
    EXPECT_EQ(linkTarget("/etc/localtime"), kZoneinfo + name);
    EXPECT_EQ(Timezone::getSystemTimezone(), name);
  }
  // The file need not exist beforehand; setting creates it.
  removePath("/etc/timezone");
  EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 1);
  EXPECT_EQ(readFile("/etc/timezone"), "Test/Zone_A");
}

// Each refusal says why, with an error number only where a system call failed.
TEST_F(TimezoneTest, RefusedNamesTouchNothing) {
  const std::string malformed = "Unrecognizable Timezone Format, Cannot set the timezone. ";
  const std::string badCharacter =
      ": only ASCII letters, digits, '-', '+', '_' and '/' are allowed.\n";
  const std::string absolute =
      malformed +
      "The name starts with '/': a zone name is a path relative to /usr/share/zoneinfo.\n";
  const std::string emptyPart =
      malformed + "The name has an empty part: '//' or a '/' at its end.\n";
  const std::string missing =
      "Timezone directory does not exist under /usr/share/zoneinfo. Please copy the file over "
      "before setting timezone (Errno ";
  const std::string notZone = "Not a timezone data file, Cannot set the timezone. file=";
  const std::string outside =
      "Timezone file lies outside /usr/share/zoneinfo, Cannot set the timezone. file=";
  const std::string through =
      "Timezone file is reached through /etc/localtime, Cannot set the timezone. file=";
  const std::string tooLong =
      "Timezone name is too long for a path under /usr/share/zoneinfo (at most 98 characters), "
      "Cannot set the timezone.\n";
  std::string repeated;
  // 100000 characters with a '/' at the end. The message expected is the one about length, so
  // length is judged before empty parts.
  for (int i = 0; i < 50000; ++i) repeated += "a/";
  // The table also fixes which reason wins. A bad character comes before length (100000 letters
  // and "!"), a leading '/' before empty parts. Since '.' is no allowed character, ".." is
  // reported as such. "Test/Etc" counts as outside, not as lacking zone data, so the place is
  // judged before the content. Outside paths are shown with links resolved. Error numbers are
  // Linux's.
  struct Case {
    std::string name;
    std::string message;
  } cases[] = {
      {"Test/Zone A", malformed + "The name holds ' '" + badCharacter},
      {"../../../etc/passwd", malformed + "The name holds '.'" + badCharacter},
      {"Test/../Test/Zone_A", malformed + "The name holds '.'" + badCharacter},
      {"Test/./Zone_A", malformed + "The name holds '.'" + badCharacter},
      {"Test/Zone_A\n", malformed + "The name holds the byte 0x0A" + badCharacter},
      {std::string("Test/Zone_A\0x", 13),
       malformed + "The name holds the byte 0x00" + badCharacter},
      {"Test/Zon\xc3\xa9", malformed + "The name holds the byte 0xC3" + badCharacter},
      {std::string(100000, 'a') + "!", malformed + "The name holds '!'" + badCharacter},
      // Only the one plain spelling of a name is taken.
      {"/Test/Zone_A", absolute},
      {"/etc/localtime", absolute},
      {"/etc/passwd", absolute},
      {"//Test//Zone_A", absolute},
      {"Test//Zone_A", emptyPart},
      {"Test/Zone_A/", emptyPart},
      {"Test/", emptyPart},
      {"", malformed + "The name is empty.\n"},
      {"Test/Missing", missing + "2: No such file or directory)\n"},
      {"Test/Dangling", missing + "2: No such file or directory)\n"},
      {"Test/Loop", missing + "40: Too many levels of symbolic links)\n"},
      {"Test/Zone_A/City", missing + "20: Not a directory)\n"},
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
    // The link leads to a valid zone, so "localtime" resolves to a file inside the folder; only
    // the rule about "/etc/localtime" can refuse it.
    fs::create_symlink(kZoneinfo + "Test/Zone_A", "/etc/localtime");
    // Both distribution files exist in either layout, so a write to the wrong one would show as
    // well.
    const std::map<std::string, std::string> before = etcState();
    for (const Case& c : cases) {
      const std::string shown = c.name.substr(0, 40);
      zyph_testing::LogCapture capture;
      // Neither of the two results, so a call that throws fails the next check too.
      int result = -1;
      EXPECT_NO_THROW(result = Timezone::setSystemTimezone(c.name)) << shown;
      EXPECT_EQ(result, 0) << shown;
      const std::string log = capture.text();
      // Matched as a part, since some entries of the table leave out the path at the end of the
      // message.
      EXPECT_NE(log.find("[ERROR] SetTimezone: " + c.message), std::string::npos) << shown << "\n"
                                                                                  << log;
      EXPECT_EQ(log.find("Set new Timezone"), std::string::npos) << shown;
      EXPECT_EQ(etcState(), before) << shown;
    }
  }
}

// The zone folder's "localtime" leads back to "/etc/localtime", whatever that is: never a zone.
TEST_F(TimezoneTest, LocaltimeIsNeverAZone) {
  setLayout(Resource::OS_DEBIAN);
  writeFile("/etc/timezone", "Old/Zone\n");
  // As a link the chain ends in a real zone, as a copy it ends outside the folder, and when absent
  // it dangles. The reason may differ between them, so only the error's prefix is checked.
  for (const char* localtime : {"link", "copy", "absent"}) {
    removePath("/etc/localtime");
    if (localtime == std::string("link"))
      fs::create_symlink(kZoneinfo + "Test/Zone_A", "/etc/localtime");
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
  // Present although no layout is recognised: the file alone must not make the call take the
  // Debian way.
  writeFile("/etc/timezone", "Old/Zone\n");
  const std::map<std::string, std::string> before = etcState();
  zyph_testing::LogCapture capture;
  EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 0);
  // Compared whole, so nothing may be logged besides this one line.
  EXPECT_EQ(messages(capture.text()), "[ERROR] SetTimezone: Unknown OS type: 0\n");
  EXPECT_EQ(etcState(), before);
}

// A directory in the way of a rename or a rewrite makes the step fail; the old state must stay.
TEST_F(TimezoneTest, FailedStepLeavesTheHostAsItWas) {
  // With "/etc/localtime" blocked, the distribution file has been written by the time the link
  // fails, so the call must put the old content back. With the distribution file blocked, the old
  // link must still be there.
  struct Case {
    int osType;
    const char* blocked;  // made a non-empty directory
    const char* message;
  } cases[] = {
      {Resource::OS_DEBIAN, "/etc/localtime",
       "[ERROR] SetTimezone: Could not create a symlink to /etc/localtime (Errno 21: Is a "
       "directory)\n"},
      {Resource::OS_REDHAT, "/etc/localtime",
       "[ERROR] SetTimezone: Could not create a symlink to /etc/localtime"},
      {Resource::OS_SUSE, "/etc/localtime",
       "[ERROR] SetTimezone: Could not create a symlink to /etc/localtime"},
      {Resource::OS_DEBIAN, "/etc/timezone",
       "[ERROR] SetTimezone: Could not open  /etc/timezone file for writing"},
      {Resource::OS_REDHAT, "/etc/sysconfig/clock",
       "[ERROR] SetTimezone: Could not open /etc/sysconfig/clock file for setting timezone "
       "(Errno 21: Is a directory)\n"},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    writeFile("/etc/timezone", "Old/Zone\n");
    writeFile("/etc/sysconfig/clock", "ZONE=\"Old/Zone\"\nTIMEZONE=\"Old/Zone\"\n");
    fs::create_symlink(kZoneinfo + "Test/Zone-B+1", "/etc/localtime");
    // Takes away the file or link just written; the path then comes back as the parent folder of
    // "inside". That file also shows whether the call emptied the folder.
    removePath(c.blocked);
    writeFile(std::string(c.blocked) + "/inside", "keep\n");
    const std::map<std::string, std::string> before = etcState();
    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 0) << c.blocked;
    const std::string log = capture.text();
    EXPECT_NE(log.find(c.message), std::string::npos) << c.message << "\n" << log;
    EXPECT_EQ(log.find("Set new Timezone"), std::string::npos) << log;
    EXPECT_EQ(etcState(), before) << c.blocked;
  }
}

// A clock file that cannot be written (here: larger than the process may write, as on a full
// /etc) is told in the zone manager's own form, once, and the host stays as it was.
TEST_F(TimezoneTest, FailedClockWriteIsToldAsEveryOtherFailure) {
  // Long enough that its new copy passes the limit, while the log lines stay under it.
  const std::string clock =
      std::string(20000, '#') + "\nZONE=\"Old/Zone\"\nTIMEZONE=\"Old/Zone\"\n";
  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  for (const int osType : {Resource::OS_REDHAT, Resource::OS_SUSE}) {
    setLayout(osType);
    writeFile("/etc/sysconfig/clock", clock);
    fs::create_symlink(kZoneinfo + "Test/Zone-B+1", "/etc/localtime");
    const std::map<std::string, std::string> before = etcState();
    zyph_testing::LogCapture capture;

    struct rlimit small = limit;
    // Only the soft limit is lowered; with the hard one untouched, the old value can be put back.
    small.rlim_cur = 10000;
    // By default this signal ends the process. Ignored, it lets the write fail with EFBIG, error
    // 27, which is the failure wanted here.
    void (*const oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = Timezone::setSystemTimezone("Test/Zone_A");
    // Put back before any result is checked, because the limit holds for the whole process and
    // would also hit the test's own output.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 0);
    // An exact match shows that the failure is told once, with no second line from a helper or
    // from the undoing.
    EXPECT_EQ(messages(capture.text()),
              "[ERROR] SetTimezone: Could not write /etc/sysconfig/clock file for setting timezone "
              "(Errno 27: File too large)\n");
    EXPECT_EQ(etcState(), before);
  }
}

// A named pipe or a device in place of a zone file is refused at once, reading or setting, and
// the host stays as it was.
TEST_F(TimezoneTest, ZoneFilesThatAreNotRegularAreRefused) {
  const std::string clockRead =
      "[ERROR] GetTimezone: Could not open /etc/sysconfig/clock file for reading timezone";
  const std::string clockSet =
      "[ERROR] SetTimezone: Could not open /etc/sysconfig/clock file for setting timezone";
  const std::string debianRead =
      "[ERROR] GetTimezone: Could not open  /etc/timezone file for reading timezone";
  const std::string debianSet =
      "[ERROR] SetTimezone: Could not open  /etc/timezone file for writing";
  // No error number here: it is the file's type that is refused, not a system call that failed. A
  // folder does carry one.
  const std::string special = " (not a regular file)";
  const std::string folder = " (Errno 21: Is a directory)";
  enum Kind { kPipe, kDevice, kFolder };
  struct Case {
    int osType;
    const char* path;
    Kind kind;
    std::string readMessage;
    std::string setMessage;
  } cases[] = {
      {Resource::OS_REDHAT, "/etc/sysconfig/clock", kPipe, clockRead + special, clockSet + special},
      {Resource::OS_SUSE, "/etc/sysconfig/clock", kDevice, clockRead + special, clockSet + special},
      {Resource::OS_REDHAT, "/etc/sysconfig/clock", kFolder, clockRead + folder, clockSet + folder},
      {Resource::OS_DEBIAN, "/etc/timezone", kPipe, debianRead + special, debianSet + special},
      {Resource::OS_DEBIAN, "/etc/timezone", kDevice, debianRead + special, debianSet + special},
      {Resource::OS_DEBIAN, "/etc/timezone", kFolder, debianRead + folder, debianSet + folder},
  };
  for (const Case& c : cases) {
    setLayout(c.osType);
    fs::create_symlink(kZoneinfo + "Test/Zone-B+1", "/etc/localtime");
    removePath(c.path);
    if (c.kind == kPipe) {
      // An ordinary open for reading would wait for a writer that never comes, so a blocking call
      // would hang here.
      ASSERT_EQ(mkfifo(c.path, 0644), 0) << c.path;
    } else if (c.kind == kDevice) {
      // Reached through a link, so the type has to be that of the target. "/dev/zero" never ends,
      // and reading it to the end would not return.
      fs::create_symlink("/dev/zero", c.path);
    } else {
      writeFile(std::string(c.path) + "/inside", "keep\n");
    }
    const std::map<std::string, std::string> before = etcState();

    zyph_testing::LogCapture capture;
    EXPECT_EQ(Timezone::getSystemTimezone(), "") << c.readMessage;
    EXPECT_EQ(messages(capture.text()), c.readMessage + "\n");
    // Drops the reader's line, so that the next exact comparison sees only what setting logs.
    capture.clear();
    EXPECT_EQ(Timezone::setSystemTimezone("Test/Zone_A"), 0) << c.setMessage;
    EXPECT_EQ(messages(capture.text()), c.setMessage + "\n");
    // Nothing may be replaced: the pipe, link or folder is still in place, and so is the old
    // "/etc/localtime".
    EXPECT_EQ(etcState(), before) << c.setMessage;
  }
}

}  // namespace
