#include "zyph/resource.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace ZYPH {

namespace {

bool isDirectory(const char* path) {
  struct stat info;
  return access(path, F_OK) == 0 && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int Resource::getOSType() {
  if (isDirectory("/etc/network")) return OS_DEBIAN;
  if (isDirectory("/etc/sysconfig/network-scripts")) return OS_REDHAT;
  if (isDirectory("/etc/sysconfig/network")) return OS_SUSE;
  return OS_UNKNOWN;
}

std::string Resource::getComputerName() {
  // Room for the longest name Linux allows (64 bytes) and its terminator: a name that does not
  // fit with its terminator is an error, never a cut name.
  char name[HOST_NAME_MAX + 1];
  if (gethostname(name, sizeof name) != 0) return std::string();
  if (std::memchr(name, '\0', sizeof name) == nullptr) return std::string();
  return name;
}

}  // namespace ZYPH
