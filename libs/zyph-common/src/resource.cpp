#include "zyph/resource.h"

#include <sys/stat.h>
#include <unistd.h>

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
  char name[65];
  if (gethostname(name, 64) != 0) return std::string();
  name[64] = '\0';
  return name;
}

}  // namespace ZYPH
