#include "timezone.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <random>
#include <sstream>

#include "zyph/file_writer.h"
#include "zyph/log.h"
#include "zyph/resource.h"
#include "zyph/string_file.h"
#include "zyph/util.h"

namespace {

const char kZoneDirectory[] = "/usr/share/zoneinfo/";
const char kClockFile[] = "/etc/sysconfig/clock";
const char kTimezoneFile[] = "/etc/timezone";
const char kLocaltime[] = "/etc/localtime";
const char kZoneNamePattern[] = "(^([a-zA-Z0-9\\-\\+_]*/{0,1})+$)";

// Zone file paths are kept to 118 characters, as in a 120-byte buffer: names of up to 98.
const std::size_t kMaxZoneNameLength = 118 - (sizeof kZoneDirectory - 1);

// " (Errno N: text)" for the error number `err`.
std::string errnoText(int err) {
  char buffer[256];
  std::ostringstream text;
  text << " (Errno " << err << ": " << strerror_r(err, buffer, sizeof buffer) << ")";
  return text.str();
}

const char* clockKey(int osType) {
  return osType == ZYPH::Resource::OS_SUSE ? "TIMEZONE" : "ZONE";
}

enum class ZoneCheck { kAccepted, kMalformed, kTooLong, kMissing, kNotZoneData };

bool isZoneNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '+' || c == '_' || c == '/';
}

// The one gate for zone names: decides whether `name` is a time zone that may be set and, when
// it is, gives its file path in `path`. On a refusal errno tells the failing step's reason.
ZoneCheck checkZone(const std::string& name, std::string& path) {
  // The pattern backtracks badly on long names: refuse what it would refuse before asking it.
  for (char c : name) {
    if (!isZoneNameCharacter(c)) return ZoneCheck::kMalformed;
  }
  if (name.size() > kMaxZoneNameLength) {
    errno = ENAMETOOLONG;
    return ZoneCheck::kTooLong;
  }
  try {
    if (!ZYPH::Util::match(kZoneNamePattern, name)) return ZoneCheck::kMalformed;
  } catch (const std::exception&) {
    // The regular-expression library's error: a bad pattern, or a match grown too complex.
    return ZoneCheck::kMalformed;
  }

  path = kZoneDirectory + name;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return ZoneCheck::kMissing;
  struct stat info;
  char magic[4];
  bool zoneData = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                  read(fd, magic, sizeof magic) == static_cast<ssize_t>(sizeof magic) &&
                  std::memcmp(magic, "TZif", sizeof magic) == 0;
  int saved = errno;
  close(fd);
  errno = saved;
  return zoneData ? ZoneCheck::kAccepted : ZoneCheck::kNotZoneData;
}

// A file's content at one moment, so that a change to it can be undone.
struct FileState {
  bool known = false;  // the content could be read, or the file did not exist
  bool existed = false;
  std::string content;

  bool operator==(const FileState& other) const {
    return known == other.known && existed == other.existed && content == other.content;
  }
};

FileState readFileState(const std::string& path) {
  FileState state;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    state.known = errno == ENOENT;
    return state;
  }
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) state.content.append(buffer, static_cast<std::size_t>(n));
  state.known = n == 0;
  state.existed = true;
  close(fd);
  return state;
}

// Gives `path` back the known state `before` when it no longer has it; false when that failed.
bool restoreFileState(const FileState& before, const std::string& path) {
  if (readFileState(path) == before) return true;
  if (before.existed) return ZYPH::replaceFileContent(path, before.content);
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Makes a symbolic link to `target` under a fresh name beside "/etc/localtime".
bool makeTemporaryLink(const std::string& target, std::string& link) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::seed_seq seed{static_cast<long long>(std::chrono::steady_clock::now().time_since_epoch().count()),
                     static_cast<long long>(getpid())};
  std::mt19937 random(seed);
  for (int attempt = 0; attempt < 100; ++attempt) {
    link = "/etc/.localtime.";
    for (int i = 0; i < 6; ++i) link += kLetters[random() % (sizeof kLetters - 1)];
    if (symlink(target.c_str(), link.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

std::string quote(const std::string& s) { return "\"" + s + "\""; }

std::string dequote(const std::string& s) {
  if (s.size() > 1 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

std::string Timezone::getSystemTimezone() {
  const int osType = ZYPH::Resource::getOSType();
  if (osType == ZYPH::Resource::OS_REDHAT || osType == ZYPH::Resource::OS_SUSE) {
    ZYPH::KeyValueFile clock('=', false);
    if (!clock.load(kClockFile)) {
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not open /etc/sysconfig/clock file for reading timezone"
                     << errnoText(err));
      return std::string();
    }
    std::string value;
    clock.get(clockKey(osType), value);
    return dequote(value);
  }
  if (osType == ZYPH::Resource::OS_DEBIAN) {
    FILE* file = std::fopen(kTimezoneFile, "re");
    if (file == nullptr) {
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not open  /etc/timezone file for reading timezone"
                     << errnoText(err));
      return std::string();
    }
    char line[120];
    std::string name;
    if (std::fgets(line, sizeof line, file) != nullptr) name = line;
    std::fclose(file);
    name.erase(name.find_last_not_of(" \t\n\v\f\r") + 1);
    return name;
  }
  ZYPH_LOG_ERROR("SetTimezone: Unknown OS type: " << osType);
  return std::string();
}

int Timezone::setSystemTimezone(const std::string& timezone) {
  const int osType = ZYPH::Resource::getOSType();

  std::string zonePath;
  const ZoneCheck check = checkZone(timezone, zonePath);
  const int checkErr = errno;
  switch (check) {
    case ZoneCheck::kAccepted:
      break;
    case ZoneCheck::kMalformed:
      ZYPH_LOG_ERROR("SetTimezone: Unrecognizable Timezone Format, Cannot set the timezone."
                     << errnoText(checkErr));
      return 0;
    case ZoneCheck::kTooLong:
      ZYPH_LOG_ERROR("SetTimezone: Timezone name is too long for a path under /usr/share/zoneinfo, "
                     "Cannot set the timezone."
                     << errnoText(checkErr));
      return 0;
    case ZoneCheck::kMissing:
      ZYPH_LOG_ERROR("SetTimezone: Timezone directory does not exist under /usr/share/zoneinfo. "
                     "Please copy the file over before setting timezone"
                     << errnoText(checkErr));
      return 0;
    case ZoneCheck::kNotZoneData:
      ZYPH_LOG_ERROR("SetTimezone: Not a timezone data file, Cannot set the timezone. file="
                     << zonePath);
      return 0;
  }

  ZYPH_LOG_INFO("SetTimezone: Set new Timezone: " << timezone);

  const bool debian = osType == ZYPH::Resource::OS_DEBIAN;
  ZYPH::KeyValueFile clock('=', false);
  if (osType == ZYPH::Resource::OS_REDHAT || osType == ZYPH::Resource::OS_SUSE) {
    if (!clock.load(kClockFile)) {
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not open /etc/sysconfig/clock file for setting timezone"
                     << errnoText(err));
      return 0;
    }
    clock.set(clockKey(osType), quote(timezone));
  } else if (!debian) {
    ZYPH_LOG_ERROR("SetTimezone: Unknown OS type: " << osType);
    return 0;
  }

  // The new link waits under a temporary name until the zone is stored; renaming it over
  // "/etc/localtime" then replaces the old one in one step.
  const std::string zoneFile = debian ? kTimezoneFile : kClockFile;
  const FileState previous = readFileState(zoneFile);
  std::string link;
  if (!makeTemporaryLink(zonePath, link)) {
    const int err = errno;
    ZYPH_LOG_ERROR("SetTimezone: Could not create a symlink to /etc/localtime" << errnoText(err));
    return 0;
  }

  bool stored;
  if (debian) {
    stored = ZYPH::replaceFileContent(kTimezoneFile, timezone);
    if (!stored) {
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not open  /etc/timezone file for writing" << errnoText(err));
    }
  } else {
    stored = clock.save();
  }
  if (stored && rename(link.c_str(), kLocaltime) == 0) return 1;

  // Undo: the old link is still in place; the zone file gets its old content back.
  const int err = errno;
  unlink(link.c_str());
  if (previous.known ? !restoreFileState(previous, zoneFile) : stored) {
    ZYPH_LOG_ERROR("SetTimezone: Could not restore the previous timezone file=" << zoneFile);
  }
  if (stored) {
    ZYPH_LOG_ERROR("SetTimezone: Could not create a symlink to /etc/localtime" << errnoText(err));
  }
  return 0;
}
