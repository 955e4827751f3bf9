// Opening a host file for reading so that no special file can hold the caller. Reports failure
// as -1 with errno set.
#pragma once

#include <sys/stat.h>

#include <string>

namespace ZYPH {

// Opens the regular file at `path` (following symbolic links) for reading: without blocking at
// the open, so that a named pipe cannot hold the caller there, and with blocking reads
// afterwards. Its descriptor, which the caller closes, with the file's status in `*info` when
// that is given; -1 with errno set when it cannot be opened: EISDIR for a folder, EINVAL for
// anything else that is not a regular file. Safe from any thread.
int openRegularFile(const std::string& path, struct stat* info = nullptr);

}  // namespace ZYPH
