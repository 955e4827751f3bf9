// Opening a host file for reading so that no special file can hold the caller, and reading where
// a symbolic link points. Failures: -1 or false, with errno set; nothing is logged.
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

// The target of the symbolic link at `path`, whole, in `target`. False, with errno set, when
// `path` is no link or cannot be read, or the target is empty (ENOENT) or longer than a path
// may be (ENAMETOOLONG).
bool readLink(const std::string& path, std::string& target);

// The path that a link at `link` reaching `target` leads to: `target` itself when it is
// absolute, else `target` in the folder of `link`.
std::string linkDestination(const std::string& link, const std::string& target);

}  // namespace ZYPH
