#include "zyph/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace ZYPH {

int openRegularFile(const std::string& path, struct stat* info) {
  // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO; it is cleared
  // again once the type is known.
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
    // close may change errno, so the reason is set after it.
    close(fd);
    errno = refusal;
    return -1;
  }
  if (info != nullptr) *info = status;
  return fd;
}

bool readLink(const std::string& path, std::string& target) {
  std::vector<char> buffer(PATH_MAX);
  const ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
  if (n < 0) return false;
  // A full buffer may hold a cut target, so it counts as too long.
  if (n == 0 || static_cast<std::size_t>(n) == buffer.size()) {
    errno = n == 0 ? ENOENT : ENAMETOOLONG;
    return false;
  }
  target.assign(buffer.data(), static_cast<std::size_t>(n));
  return true;
}

std::string linkDestination(const std::string& link, const std::string& target) {
  if (!target.empty() && target[0] == '/') return target;
  const std::string::size_type slash = link.rfind('/');
  if (slash == std::string::npos) return target;
  // Link "/a/b" with target "c" gives "/a/c".
  return link.substr(0, slash + 1) + target;
}

}  // namespace ZYPH
