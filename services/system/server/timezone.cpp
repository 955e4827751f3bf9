#include "timezone.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>
#include <vector>

#include "zyph/file_snapshot.h"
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
const char kEtcFolder[] = "/etc";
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

enum class ZoneCheck {
  kAccepted,
  kMalformed,
  kTooLong,
  kMissing,
  kNotZoneData,
  kOutsideZoneFolder,
  kThroughLocaltime
};

bool isZoneNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '+' || c == '_' || c == '/';
}

// True when `name` is a relative path written the one plain way: no leading '/' and no empty
// component (so no "//", no trailing '/', not the empty name). "." and ".." components need no
// test here: the character gate refuses every dot.
bool isCanonical(const std::string& name) {
  return !name.empty() && name.front() != '/' && name.back() != '/' &&
         name.find("//") == std::string::npos;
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
      std::vector<char> target(PATH_MAX);
      const ssize_t n = readlink(next.c_str(), target.data(), target.size());
      if (n < 0) return false;
      if (n == 0 || static_cast<std::size_t>(n) == target.size()) {
        errno = n == 0 ? ENOENT : ENAMETOOLONG;
        return false;
      }
      if (target[0] == '/') done.clear();
      pushComponents(std::string(target.data(), static_cast<std::size_t>(n)), pending);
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
// the path that "/etc/localtime" is to name in `path`, and where it leads in `real`. On a
// refusal for a missing file, errno tells why.
ZoneCheck checkZone(const std::string& name, std::string& path, std::string& real) {
  // The pattern backtracks badly on long names: refuse what it would refuse before asking it.
  for (char c : name) {
    if (!isZoneNameCharacter(c)) return ZoneCheck::kMalformed;
  }
  // Refused, never shortened: a longer name's path would not fit the length kept to, and such a
  // name could not be read back whole from "/etc/timezone".
  if (name.size() > kMaxZoneNameLength) {
    errno = ENAMETOOLONG;
    return ZoneCheck::kTooLong;
  }
  try {
    if (!ZYPH::Util::match(kZoneNamePattern, name)) return ZoneCheck::kMalformed;
  } catch (const std::exception&) {
    return ZoneCheck::kMalformed;
  }
  if (!isCanonical(name)) return ZoneCheck::kMalformed;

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
  const ZoneCheck check = checkZone(name, zonePath, zoneFile);
  const int checkErr = errno;
  switch (check) {
    case ZoneCheck::kAccepted:
      return true;
    case ZoneCheck::kMalformed:
      ZYPH_LOG_ERROR("SetTimezone: Unrecognizable Timezone Format, Cannot set the timezone."
                     << errnoText(checkErr));
      break;
    case ZoneCheck::kTooLong:
      ZYPH_LOG_ERROR("SetTimezone: Timezone name is too long for a path under /usr/share/zoneinfo, "
                     "Cannot set the timezone."
                     << errnoText(checkErr));
      break;
    case ZoneCheck::kMissing:
      ZYPH_LOG_ERROR("SetTimezone: Timezone directory does not exist under /usr/share/zoneinfo. "
                     "Please copy the file over before setting timezone"
                     << errnoText(checkErr));
      break;
    case ZoneCheck::kNotZoneData:
      ZYPH_LOG_ERROR("SetTimezone: Not a timezone data file, Cannot set the timezone. file="
                     << zonePath);
      break;
    case ZoneCheck::kOutsideZoneFolder:
      ZYPH_LOG_ERROR("SetTimezone: Timezone file lies outside /usr/share/zoneinfo, Cannot set the "
                     "timezone. file="
                     << zoneFile);
      break;
    case ZoneCheck::kThroughLocaltime:
      ZYPH_LOG_ERROR("SetTimezone: Timezone file is reached through /etc/localtime, Cannot set the "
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
    if (m_debian) return true;
    if (osType != ZYPH::Resource::OS_REDHAT && osType != ZYPH::Resource::OS_SUSE) {
      ZYPH_LOG_ERROR("SetTimezone: Unknown OS type: " << osType);
      return false;
    }
    if (!m_clock.load(kClockFile)) {
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not open /etc/sysconfig/clock file for setting timezone"
                     << errnoText(err));
      return false;
    }
    m_clock.set(clockKey(osType), quote(name));
    return true;
  }

  const char* path() const { return m_debian ? kTimezoneFile : kClockFile; }

  // Writes the zone name into the store's file; false, logged, when it could not be written.
  bool write() {
    if (!m_debian) return m_clock.save();
    if (ZYPH::replaceFileContent(kTimezoneFile, m_name)) return true;
    const int err = errno;
    ZYPH_LOG_ERROR("SetTimezone: Could not open  /etc/timezone file for writing" << errnoText(err));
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
    if (!ZYPH::syncFolder(kEtcFolder)) {
      const int err = errno;
      ZYPH_LOG_ERROR("SetTimezone: Could not sync /etc after relinking /etc/localtime, the change may "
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
  if (!passesGate(timezone, zonePath)) return 0;
  ZYPH_LOG_INFO("SetTimezone: Set new Timezone: " << timezone);
  ZoneStore store;
  if (!store.prepare(osType, timezone)) return 0;
  return storeAndLink(store, zonePath);
}
