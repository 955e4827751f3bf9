#include "zyph/file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

#include "zyph/regular_file.h"

namespace ZYPH {

namespace {

// How much of a file's name its temporary file's name repeats.
const std::string::size_type kTemporaryNameStart = 100;

std::string directoryOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that `path` names once every symbolic link on its last component is followed.
// A dangling link yields the path that it points at.
std::string followLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string target;
    if (!readLink(current, target)) return current;
    current = linkDestination(current, target);
  }
  return current;
}

bool writeAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool writeInPlace(const std::string& path, const std::string& content) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAll(fd, content);
  int saved = errno;
  if (close(fd) != 0 && ok) return false;
  errno = saved;
  return ok;
}

// Creates a new file under a unique name beginning with `prefix`; `mode` goes through the umask
// as for any new file. Returns its descriptor with the name in `name`, or -1 with errno set.
int createUnique(const std::string& prefix, mode_t mode, std::string& name) {
  int fd = -1;
  makeUnderUniqueName(
      prefix,
      [&](const std::string& candidate) {
        fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return fd >= 0;
      },
      name);
  return fd;
}

}  // namespace

bool replaceFileContent(const std::string& path, const std::string& content) {
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  const std::string target = followLinks(path);
  const std::string folder = directoryOf(target);

  struct stat old;
  const bool existed = stat(target.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return writeInPlace(target, content);
  // Renaming would replace a file that the caller may not write; refuse it as opening it would.
  if (existed && access(target.c_str(), W_OK) != 0) return false;

  const std::string::size_type slash = target.rfind('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temp;
  // A new file gets the mode that creating it directly would give. An existing one's owner and
  // mode are copied once the content is written, owner first: both a write without the right
  // to keep them and a change of owner clear the set-user-ID and set-group-ID bits. The
  // temporary name keeps only the start of a long name, so that it fits wherever the name does.
  int fd = createUnique(folder + "/." + base.substr(0, kTemporaryNameStart) + ".",
                        existed ? 0600 : 0666, temp);
  if (fd < 0) {
    // Only a folder that refuses new files to this caller is written in place. A full, read-only
    // or otherwise failing file system would take a truncated old file with it: the save fails.
    if (errno == EACCES || errno == EPERM) return writeInPlace(target, content);
    return false;
  }
  bool ok = writeAll(fd, content);
  if (ok && existed &&
      (fchown(fd, old.st_uid, old.st_gid) != 0 || fchmod(fd, old.st_mode & 07777) != 0)) {
    // The replacement could not take the old file's owner or mode: keep the file itself.
    close(fd);
    unlink(temp.c_str());
    return writeInPlace(target, content);
  }
  ok = ok && fsync(fd) == 0;
  int saved = errno;
  if (close(fd) != 0) {
    saved = errno;
    ok = false;
  }
  if (!ok || rename(temp.c_str(), target.c_str()) != 0) {
    if (ok) saved = errno;
    unlink(temp.c_str());
    errno = saved;
    return false;
  }
  return syncFolder(folder);
}

bool makeUnderUniqueName(const std::string& prefix,
                         const std::function<bool(const std::string& name)>& make,
                         std::string& name) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + std::to_string(getpid()) + "." + std::to_string(counter++);
    if (make(name)) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

bool syncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // EINVAL: a file system that cannot sync a folder; there is nothing more to do there.
  bool ok = fsync(fd) == 0 || errno == EINVAL;
  int saved = errno;
  close(fd);
  errno = saved;
  return ok;
}

}  // namespace ZYPH
