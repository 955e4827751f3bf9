/*
 * Takes a file's identity, size and modification time from stat, so that comparing two stamps
 * shows whether the path still holds the same version.
 */
#include "zyph/file_stamp.h"

#include <sys/stat.h>

namespace ZYPH {

FileStamp FileStamp::of(const std::string& path) {
  FileStamp stamp;
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    stamp.error = errno;
    return stamp;
  }
  stamp.error = 0;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.seconds = info.st_mtim.tv_sec;
  stamp.nanoseconds = info.st_mtim.tv_nsec;
  return stamp;
}

bool FileStamp::absent() const { return error == ENOENT || error == ENOTDIR; }

bool FileStamp::sameVersion(const FileStamp& other) const {
  // Two failed stamps match even if their errors differ; a failed one never matches a successful
  // one.
  if (error != 0 || other.error != 0) return error != 0 && other.error != 0;
  return device == other.device && inode == other.inode && size == other.size &&
         seconds == other.seconds && nanoseconds == other.nanoseconds;
}

}  // namespace ZYPH
