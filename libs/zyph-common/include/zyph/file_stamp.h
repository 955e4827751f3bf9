// Telling one version of a file from another by a single status query. It cannot fail: a query's
// error is part of its result.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <ctime>
#include <string>

namespace ZYPH {

// What one file-status query found at a path: no file, an error, or one version of a file, told
// from every other by its device and inode, its size and its modification time to the nanosecond.
struct FileStamp {
  // 0 when a file was found; otherwise the query's error (ENOENT when there is none).
  int error = ENOENT;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::time_t seconds = 0;
  long nanoseconds = 0;

  // Queries the path, following links. Never fails: an error is recorded in the result. Safe
  // from any thread.
  static FileStamp of(const std::string& path);
  // True when there is no file at the path (nothing there, or a part of the path not a folder).
  bool absent() const;
  // True when both found the same version of a file, or neither found a file.
  bool sameVersion(const FileStamp& other) const;
};

}  // namespace ZYPH
