#include "zyph/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace ZYPH {

int openRegularFile(const std::string& path, struct stat* info) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat status;
  int refusal = 0;
  if (fstat(fd, &status) != 0) {
    refusal = errno;
  } else if (S_ISDIR(status.st_mode)) {
    refusal = EISDIR;
  } else if (!S_ISREG(status.st_mode)) {
    refusal = EINVAL;
  } else {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) refusal = errno;
  }
  if (refusal != 0) {
    close(fd);
    errno = refusal;
    return -1;
  }
  if (info != nullptr) *info = status;
  return fd;
}

}  // namespace ZYPH
