// The zone-name gate, Timezone::setSystemTimezone, on the host files of the sandbox (never the
// real host's): whatever name comes, "/etc/localtime" afterwards still names a real zone file
// inside the zone folder, and "/etc" holds no left-over file. A name is set (1) only when it is
// written canonically, and then it is what getSystemTimezone reads and what the link names; a
// refused name (0) leaves the zone files and the link as they were. The call logs whole lines of
// its own only: a refusal is one error line that says why, with no error number when the name's
// form alone refused it, and "Set new Timezone: " is logged when, and only when, the zone was
// set. Each input is tried on a Debian layout and on a Red Hat layout.
//
// Input: the zone name.
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "log_capture.h"
#include "testing.h"
#include "timezone.h"
#include "zyph/resource.h"

namespace fs = boost::filesystem;
using zyph_testing::readFile;
using zyph_testing::writeFile;

namespace {

const std::string kZoneFolder = "/usr/share/zoneinfo/";
const char kLocaltime[] = "/etc/localtime";

std::string realPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

std::string linkTarget(const std::string& path) {
  boost::system::error_code error;
  const fs::path target = fs::read_symlink(path, error);
  return error ? std::string() : target.string();
}

// The names in a folder, so that a file left behind shows.
std::set<std::string> names(const std::string& folder) {
  std::set<std::string> result;
  boost::system::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    result.insert(it->path().filename().string());
  }
  return result;
}

bool canonical(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  std::string::size_type start = 0;
  while (start <= name.size()) {
    std::string::size_type end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string component = name.substr(start, end - start);
    if (component.empty() || component == "." || component == "..") return false;
    start = end + 1;
  }
  return true;
}

struct Layout {
  int osType;
  const char* zoneFile;
};

const Layout kLayouts[] = {
    {ZYPH::Resource::OS_DEBIAN, "/etc/timezone"},
    {ZYPH::Resource::OS_REDHAT, "/etc/sysconfig/clock"},
};

void useLayout(const Layout& layout) {
  boost::system::error_code ignored;
  if (layout.osType == ZYPH::Resource::OS_DEBIAN) {
    fs::remove_all("/etc/sysconfig/network-scripts", ignored);
    fs::create_directories("/etc/network");
  } else {
    fs::remove_all("/etc/network", ignored);
    fs::create_directories("/etc/sysconfig/network-scripts");
  }
  FUZZ_CHECK(ZYPH::Resource::getOSType() == layout.osType, "the sandbox layout did not take");
}

// The host as this process starts: a zone set, both zone files present.
void setUp() {
  zyph_fuzz::requireSandbox("zone_name_fuzz");
  zyph_fuzz::quietLogs();
  writeFile("/etc/timezone", "Etc/UTC\n");
  writeFile("/etc/sysconfig/clock", "ZONE=\"Etc/UTC\"\nUTC=true\n");
  ::unlink(kLocaltime);
  FUZZ_CHECK(::symlink((kZoneFolder + "Etc/UTC").c_str(), kLocaltime) == 0,
             "cannot link /etc/localtime");
}

bool isZoneNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '+' || c == '_' || c == '/';
}

// True when the name's form alone rules it out: a byte that no zone name holds, or a spelling
// that is not the canonical one.
bool refusedByForm(const std::string& name) {
  for (char c : name) {
    if (!isZoneNameCharacter(c)) return true;
  }
  return !canonical(name);
}

// The lines of `log`, each without its line feed.
std::vector<std::string> lines(const std::string& log) {
  std::vector<std::string> result;
  std::string::size_type start = 0;
  while (start < log.size()) {
    std::string::size_type end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    result.push_back(log.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// The call's log: every line one of its own, with "Set new Timezone" only for a zone set, and a
// refusal one line that says why.
void checkLog(const std::string& log, const std::string& name, int result) {
  FUZZ_CHECK(log.empty() || log.back() == '\n', "a log line is cut");
  const std::vector<std::string> logged = lines(log);
  const std::string setLine = "[INFO] SetTimezone: Set new Timezone: " + name;
  int setLines = 0;
  for (const std::string& line : logged) {
    FUZZ_CHECK(line.find("] SetTimezone: ") != std::string::npos,
               "a line that is not the call's own");
    const std::string::size_type level = line.find(" [");
    if (level != std::string::npos && line.compare(level + 1, std::string::npos, setLine) == 0) {
      ++setLines;
    }
  }
  if (result == 1) {
    FUZZ_CHECK(setLines == 1, "a zone set without \"Set new Timezone\" logged once");
    return;
  }
  FUZZ_CHECK(setLines == 0 && log.find("Set new Timezone") == std::string::npos,
             "\"Set new Timezone\" logged for a zone not set");
  FUZZ_CHECK(logged.size() == 1 && logged[0].find("[ERROR] SetTimezone: ") != std::string::npos,
             "a refusal is not one error line");
  if (refusedByForm(name)) {
    FUZZ_CHECK(logged[0].find("Errno") == std::string::npos,
               "a refusal for the name's form carries an error number");
  }
}

// "/etc/localtime", every link followed, is a regular zone data file inside the zone folder.
void checkLocaltime(const std::string& zoneRoot) {
  struct stat info;
  FUZZ_CHECK(lstat(kLocaltime, &info) == 0 && S_ISLNK(info.st_mode),
             "/etc/localtime is not a link");
  const std::string resolved = realPath(kLocaltime);
  FUZZ_CHECK(!resolved.empty(), "/etc/localtime does not resolve");
  FUZZ_CHECK(resolved.compare(0, zoneRoot.size() + 1, zoneRoot + "/") == 0,
             "/etc/localtime leads out of the zone folder");
  FUZZ_CHECK(stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                 readFile(resolved).compare(0, 4, "TZif") == 0,
             "/etc/localtime does not name zone data");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (setUp(), true);
  (void)ready;
  static const std::string zoneRoot = realPath(kZoneFolder);
  static zyph_testing::LogCapture* const capture = new zyph_testing::LogCapture;
  const std::string name(reinterpret_cast<const char*>(data), size);

  for (const Layout& layout : kLayouts) {
    useLayout(layout);
    const std::set<std::string> etcBefore = names("/etc");
    const std::set<std::string> sysconfigBefore = names("/etc/sysconfig");
    const std::string linkBefore = linkTarget(kLocaltime);
    const std::string storedBefore = readFile(layout.zoneFile);

    capture->clear();
    const int result = Timezone::setSystemTimezone(name);
    const std::string log = capture->text();

    FUZZ_CHECK(result == 0 || result == 1, "setSystemTimezone gives neither 0 nor 1");
    checkLog(log, name, result);
    FUZZ_CHECK(names("/etc") == etcBefore && names("/etc/sysconfig") == sysconfigBefore,
               "a file was left in /etc");
    checkLocaltime(zoneRoot);
    if (result == 0) {
      FUZZ_CHECK(linkTarget(kLocaltime) == linkBefore, "a refused name moved /etc/localtime");
      FUZZ_CHECK(readFile(layout.zoneFile) == storedBefore, "a refused name changed the zone file");
    } else {
      FUZZ_CHECK(canonical(name), "a name that is not canonical was set");
      FUZZ_CHECK(linkTarget(kLocaltime) == kZoneFolder + name,
                 "/etc/localtime does not name the zone set");
      FUZZ_CHECK(Timezone::getSystemTimezone() == name, "the zone set does not read back");
    }
  }
  return 0;
}
