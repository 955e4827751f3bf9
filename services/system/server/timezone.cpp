#include "timezone.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <list>
#include <sstream>
#include <vector>

#include "zyph/file_snapshot.h"
#include "zyph/file_writer.h"
#include "zyph/log.h"
#include "zyph/regular_file.h"
#include "zyph/resource.h"
#include "zyph/string_file.h"
#include "zyph/util.h"

namespace {

const char kZoneDirectory[] = "/usr/share/zoneinfo/";
const char kClockFile[] = "/etc/sysconfig/clock";
const char kTimezoneFile[] = "/etc/timezone";
const char kLocaltime[] = "/etc/localtime";
const char kEtcFolder[] = "/etc";
const char kZoneNamePattern[] = "(^([a-zA-Z0-9\\-\\+_]*/{0,1})+$)";
// The start of every refusal of a zone name's form; the reason follows.
const char kMalformed[] = "SetTimezone: Unrecognizable Timezone Format, Cannot set the timezone. ";

// Zone file paths are kept to 118 characters, as in a 120-byte buffer: names of up to 98.
const std::size_t kMaxZoneNameLength = 118 - (sizeof kZoneDirectory - 1);
// At most this much of the zone line of "/etc/timezone" is read, as into a 120-byte buffer.
const std::size_t kMaxTimezoneLine = 119;

// " (Errno N: text)" for the error number `err`.
std::string errnoText(int err) {
  char buffer[256];
  std::ostringstream text;
  text << " (Errno " << err << ": " << strerror_r(err, buffer, sizeof buffer) << ")";
  return text.str();
}

// Why the zone file at `path` could not be opened, from the error `err` of the attempt: that
// it is not a regular file where it is one of those the zone files are refused for (a named
// pipe, a device, a socket), otherwise the error itself.
std::string openFailure(const char* path, int err) {
  struct stat info;
  if (err == EINVAL && stat(path, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    return " (not a regular file)";
  }
  return errnoText(err);
}

bool isBlank(int c) { return c != EOF && std::isspace(c) != 0; }

// `text` without the blanks around it (line ends and carriage returns included).
std::string trimmed(const std::string& text) {
  const std::string::size_type first = text.find_first_not_of(" \t\n\v\f\r");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\n\v\f\r") + 1 - first);
}

// Reads the zone name from "/etc/timezone", open as `file`, as the distribution's tools take it:
// the first line that is neither blank nor a comment ('#' its first non-blank character),
// without the blanks around it; of that at most kMaxTimezoneLine bytes, and nothing from a zero
// byte on. Nothing past that line is read. False, with errno set, on a read error.
bool readZoneLine(FILE* file, std::string& zone) {
  zone.clear();
  for (;;) {
    int c;
    do {
      c = std::getc(file);
    } while (isBlank(c));  // leading blanks and blank lines
    if (c == EOF) break;
    if (c == '#') {
      while (c != EOF && c != '\n') c = std::getc(file);
      continue;
    }
    while (c != EOF && c != '\n' && c != '\0' && zone.size() < kMaxTimezoneLine) {
      zone.push_back(static_cast<char>(c));
      c = std::getc(file);
    }
    zone = trimmed(zone);
    break;
  }
  return std::ferror(file) == 0;
}

const char* clockKey(int osType) { return osType == ZYPH::Resource::OS_SUSE ? "TIMEZONE" : "ZONE"; }

enum class ZoneCheck {
  kAccepted,
  kEmpty,
  kBadCharacter,
  kTooLong,
  kPatternMismatch,
  kAbsolute,
  kEmptyComponent,
  kMissing,
  kNotZoneData,
  kOutsideZoneFolder,
  kThroughLocaltime
};

bool isZoneNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '+' || c == '_' || c == '/';
}

// True when the relative path `name` has an empty component ("//" or a trailing '/'). "." and
// ".." components need no test here: the character gate refuses every dot.
bool hasEmptyComponent(const std::string& name) {
  return name.back() == '/' || name.find("//") != std::string::npos;
}

// The byte `c` as a log line may show it: a printable ASCII character in quotes, any other
// byte by its number, so that no byte of a refused name can change the line.
std::string shownByte(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7F) return std::string("'") + c + "'";
  static const char kDigits[] = "0123456789ABCDEF";
  return std::string("the byte 0x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

// Puts the components of `path` on the stack `pending`, the first one on top (at the back).
void pushComponents(const std::string& path, std::vector<std::string>& pending) {
  std::vector<std::string> components;
  std::string::size_type start = 0;
  while (start < path.size()) {
    std::string::size_type end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) components.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  pending.insert(pending.end(), components.rbegin(), components.rend());
}

// Follows every symbolic link on the absolute `path`, component by component as the kernel
// does, and gives the place it leads to in `real`. When one of the links met is `localtime`
// (the lstat of "/etc/localtime", or null), stops there: true with `throughLocaltime` set.
// False, with errno set, when a component is missing or not a folder, or the links loop.
bool resolveLinks(const std::string& path, const struct stat* localtime, std::string& real,
                  bool& throughLocaltime) {
  std::vector<std::string> pending;
  pushComponents(path, pending);
  std::string done;  // the part resolved so far, without links; empty for "/"
  int links = 0;
  throughLocaltime = false;
  while (!pending.empty()) {
    const std::string component = pending.back();
    pending.pop_back();
    if (component == ".") continue;
    if (component == "..") {
      const std::string::size_type slash = done.rfind('/');
      done.erase(slash == std::string::npos ? 0 : slash);
      continue;
    }
    const std::string next = done + "/" + component;
    struct stat info;
    if (lstat(next.c_str(), &info) != 0) return false;
    if (S_ISLNK(info.st_mode)) {
      if (localtime != nullptr && info.st_dev == localtime->st_dev &&
          info.st_ino == localtime->st_ino) {
        real = next;
        throughLocaltime = true;
        return true;
      }
      if (++links > 40) {
        errno = ELOOP;
        return false;
      }
      std::string target;
      if (!ZYPH::readLink(next, target)) return false;
      if (target[0] == '/') done.clear();
      pushComponents(target, pending);
      continue;
    }
    if (!pending.empty() && !S_ISDIR(info.st_mode)) {
      errno = ENOTDIR;
      return false;
    }
    done = next;
  }
  real = done.empty() ? "/" : done;
  return true;
}

// True when the regular file at `path`, opened without following a link, starts as
// time-zone data does.
bool isZoneData(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat info;
  char magic[4];
  const bool zoneData = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                        read(fd, magic, sizeof magic) == static_cast<ssize_t>(sizeof magic) &&
                        std::memcmp(magic, "TZif", sizeof magic) == 0;
  close(fd);
  return zoneData;
}

// The one gate for zone names: decides whether `name` is a time zone that may be set. Gives
// the path that "/etc/localtime" is to name in `path`, and where it leads in `real`; for a
// name refused for a character, that character in `bad`. On a refusal for a missing file,
// errno tells why.
ZoneCheck checkZone(const std::string& name, std::string& path, std::string& real, char& bad) {
  if (name.empty()) return ZoneCheck::kEmpty;
  // The pattern backtracks badly on long names: refuse what it would refuse before asking it.
  for (char c : name) {
    if (!isZoneNameCharacter(c)) {
      bad = c;
      return ZoneCheck::kBadCharacter;
    }
  }
  // Refused, never shortened: a longer name's path would not fit the length kept to, and such a
  // name could not be read back whole from "/etc/timezone".
  if (name.size() > kMaxZoneNameLength) return ZoneCheck::kTooLong;
  try {
    if (!ZYPH::Util::match(kZoneNamePattern, name)) return ZoneCheck::kPatternMismatch;
  } catch (const std::exception&) {
    return ZoneCheck::kPatternMismatch;
  }
  // Only the one plain spelling of a name is taken.
  if (name.front() == '/') return ZoneCheck::kAbsolute;
  if (hasEmptyComponent(name)) return ZoneCheck::kEmptyComponent;

  path = kZoneDirectory + name;
  real = path;
  char* root = realpath(kZoneDirectory, nullptr);
  if (root == nullptr) return ZoneCheck::kMissing;
  const std::string zoneRoot = std::string(root) == "/" ? "/" : std::string(root) + "/";
  std::free(root);

  // "/etc/localtime" is about to be replaced: a name that leads through it would make it a loop.
  struct stat localtime;
  const bool haveLocaltime = lstat(kLocaltime, &localtime) == 0;
  bool throughLocaltime;
  if (!resolveLinks(path, haveLocaltime ? &localtime : nullptr, real, throughLocaltime)) {
    return ZoneCheck::kMissing;
  }
  if (throughLocaltime) return ZoneCheck::kThroughLocaltime;
  if (real.compare(0, zoneRoot.size(), zoneRoot) != 0) return ZoneCheck::kOutsideZoneFolder;
  return isZoneData(real) ? ZoneCheck::kAccepted : ZoneCheck::kNotZoneData;
}

// Makes a symbolic link to `target` under a fresh name beside "/etc/localtime".
bool makeTemporaryLink(const std::string& target, std::string& link) {
  return ZYPH::makeUnderUniqueName(
      "/etc/.localtime.",
      [&](const std::string& name) { return symlink(target.c_str(), name.c_str()) == 0; }, link);
}

// Logs why the gate refused `name`; true when it accepted it, with the path that
// "/etc/localtime" is to name in `zonePath`.
bool passesGate(const std::string& name, std::string& zonePath) {
  std::string zoneFile;
  char bad = 0;
  const ZoneCheck check = checkZone(name, zonePath, zoneFile, bad);
  const int checkErr = errno;
  switch (check) {
    case ZoneCheck::kAccepted: return true;
    case ZoneCheck::kEmpty: ZYPH_LOG_ERROR(kMalformed << "The name is empty."); break;
    case ZoneCheck::kBadCharacter:
      ZYPH_LOG_ERROR(kMalformed << "The name holds " << shownByte(bad)
                                << ": only ASCII letters, digits, '-', '+', '_' and '/' are "
                                   "allowed.");
      break;
    case ZoneCheck::kPatternMismatch:
      ZYPH_LOG_ERROR(kMalformed << "The name does not match the zone name pattern.");
      break;
    case ZoneCheck::kAbsolute:
      ZYPH_LOG_ERROR(kMalformed << "The name starts with '/': a zone name is a path relative to "
                                   "/usr/share/zoneinfo.");
      break;
    case ZoneCheck::kEmptyComponent:
      ZYPH_LOG_ERROR(kMalformed << "The name has an empty part: '//' or a '/' at its end.");
      break;
    case ZoneCheck::kTooLong:
      ZYPH_LOG_ERROR(
          "SetTimezone: Timezone name is too long for a path under /usr/share/zoneinfo "
          "(at most "
          << kMaxZoneNameLength << " characters), Cannot set the timezone.");
      break;
    case ZoneCheck::kMissing:
      ZYPH_LOG_ERROR(
          "SetTimezone: Timezone directory does not exist under /usr/share/zoneinfo. "
          "Please copy the file over before setting timezone"
          << errnoText(checkErr));
      break;
    case ZoneCheck::kNotZoneData:
      ZYPH_LOG_ERROR(
          "SetTimezone: Not a timezone data file, Cannot set the timezone. file=" << zonePath);
      break;
    case ZoneCheck::kOutsideZoneFolder:
      ZYPH_LOG_ERROR(
          "SetTimezone: Timezone file lies outside /usr/share/zoneinfo, Cannot set the "
          "timezone. file="
          << zoneFile);
      break;
    case ZoneCheck::kThroughLocaltime:
      ZYPH_LOG_ERROR(
          "SetTimezone: Timezone file is reached through /etc/localtime, Cannot set the "
          "timezone. file="
          << zonePath);
      break;
  }
  return false;
}

// Where a host of one OS type keeps its zone name, and the writing of a new one there.
class ZoneStore {
 public:
  // Gets the store of `osType` ready for `name`: false, logged, for an unknown OS type or a
  // clock file that cannot be read.
  bool prepare(int osType, const std::string& name) {
    m_debian = osType == ZYPH::Resource::OS_DEBIAN;
    m_name = name;
    if (m_debian) {
      // Rewriting a named pipe or a device would block or write into it: only a regular file
      // (or none yet) is taken.
      struct stat info;
      if (stat(kTimezoneFile, &info) == 0 && !S_ISREG(info.st_mode)) {
        ZYPH_LOG_ERROR("SetTimezone: Could not open  /etc/timezone file for writing"
                       << openFailure(kTimezoneFile, S_ISDIR(info.st_mode) ? EISDIR : EINVAL));
        return false;
      }
      return true;
    }
    if (osType != ZYPH::Resource::OS_REDHAT && osType != ZYPH::Resource::OS_SUSE) {
      ZYPH_LOG_ERROR("SetTimezone: Unknown OS type: " << osType);
      return false;
    }
    if (!m_clock.load(kClockFile)) {
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not open /etc/sysconfig/clock file for setting timezone"
                     << openFailure(kClockFile, err));
      return false;
    }
    m_clock.set(clockKey(osType), quote(name));
    return true;
  }

  const char* path() const { return m_debian ? kTimezoneFile : kClockFile; }

  // The zone name that the store is to hold.
  const std::string& name() const { return m_name; }

  // Writes the zone name into the store's file; false, logged, when it could not be written.
  bool write() {
    if (m_debian) {
      if (ZYPH::replaceFileContent(kTimezoneFile, m_name)) return true;
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not open  /etc/timezone file for writing"
                     << errnoText(err));
      return false;
    }
    if (ZYPH::replaceFileContent(kClockFile, m_clock.content())) return true;
    const int err = errno;
    ZYPH_LOG_ERROR("SetTimezone: Could not write /etc/sysconfig/clock file for setting timezone"
                   << errnoText(err));
    return false;
  }

 private:
  bool m_debian = false;
  std::string m_name;
  ZYPH::KeyValueFile m_clock{'=', false};
};

// Writes the zone into `store` and points "/etc/localtime" at `zonePath`, so that a failure
// leaves both as they were: the new link waits under a temporary name until the zone is stored,
// and renaming it over "/etc/localtime" then replaces the old one in one step. 1 when set.
int storeAndLink(ZoneStore& store, const std::string& zonePath) {
  const ZYPH::FileSnapshot previous = ZYPH::FileSnapshot::of(store.path());
  std::string link;
  if (!makeTemporaryLink(zonePath, link)) {
    const int err = errno;
    ZYPH_LOG_ERROR("SetTimezone: Could not create a symlink to /etc/localtime" << errnoText(err));
    return 0;
  }

  const bool stored = store.write();
  if (stored && rename(link.c_str(), kLocaltime) == 0) {
    // The new zone is in effect from here on. A folder that cannot be synced puts only its
    // survival of a power cut at risk: that is told, and the zone counts as set.
    ZYPH_LOG_INFO("SetTimezone: Set new Timezone: " << store.name());
    if (!ZYPH::syncFolder(kEtcFolder)) {
      const int err = errno;
      ZYPH_LOG_ERROR(
          "SetTimezone: Could not sync /etc after relinking /etc/localtime, the change may "
          "not survive a power cut"
          << errnoText(err));
    }
    return 1;
  }

  // Undo: the old link is still in place; the zone file gets its old content back.
  const int err = errno;
  unlink(link.c_str());
  if (previous.known ? !previous.restore(store.path()) : stored) {
    ZYPH_LOG_ERROR("SetTimezone: Could not restore the previous timezone file=" << store.path());
  }
  if (stored) {
    ZYPH_LOG_ERROR("SetTimezone: Could not create a symlink to /etc/localtime" << errnoText(err));
  }
  return 0;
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
      ZYPH_LOG_ERROR("GetTimezone: Could not open /etc/sysconfig/clock file for reading timezone"
                     << openFailure(kClockFile, err));
      return std::string();
    }
    // The shell that reads the file leaves the last assignment in force.
    std::list<std::string> values;
    if (!clock.get(clockKey(osType), values)) return std::string();
    return dequote(trimmed(values.back()));
  }
  if (osType == ZYPH::Resource::OS_DEBIAN) {
    const int fd = ZYPH::openRegularFile(kTimezoneFile);
    FILE* file = fd < 0 ? nullptr : fdopen(fd, "r");
    if (file == nullptr) {
      const int err = errno;
      if (fd >= 0) close(fd);
      ZYPH_LOG_ERROR("GetTimezone: Could not open  /etc/timezone file for reading timezone"
                     << openFailure(kTimezoneFile, err));
      return std::string();
    }
    std::string name;
    const bool read = readZoneLine(file, name);
    const int err = errno;
    std::fclose(file);
    if (read) return name;
    ZYPH_LOG_ERROR("GetTimezone: Could not read /etc/timezone file for reading timezone"
                   << errnoText(err));
    return std::string();
  }
  ZYPH_LOG_ERROR("GetTimezone: Unknown OS type: " << osType);
  return std::string();
}

int Timezone::setSystemTimezone(const std::string& timezone) {
  const int osType = ZYPH::Resource::getOSType();
  std::string zonePath;
  if (!passesGate(timezone, zonePath)) return 0;
  ZoneStore store;
  if (!store.prepare(osType, timezone)) return 0;
  return storeAndLink(store, zonePath);
}
