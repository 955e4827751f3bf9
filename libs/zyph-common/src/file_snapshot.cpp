/*
 * Reads a file's whole content into a snapshot and can later bring the path back to it, rewriting
 * the file or removing one that was absent before.
 */
#include "zyph/file_snapshot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "zyph/file_writer.h"

namespace ZYPH {

FileSnapshot FileSnapshot::of(const std::string& path) {
  FileSnapshot state;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is a known state; after any other open error the state is unknown.
    state.known = errno == ENOENT;
    return state;
  }
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) {
    state.content.append(buffer, static_cast<std::size_t>(n));
  }
  state.known = n == 0;
  state.existed = true;
  close(fd);
  return state;
}

bool FileSnapshot::restore(const std::string& path) const {
  if (of(path) == *this) return true;
  if (existed) return replaceFileContent(path, content);
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace ZYPH
