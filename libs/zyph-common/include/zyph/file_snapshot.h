// A host file's content at one moment, so that a change made to it can be undone.
// Failures: `known` false after of(); false from restore(); nothing is logged.
#pragma once

#include <string>

namespace ZYPH {

struct FileSnapshot {
  bool known = false;    // the content could be read, or the file did not exist
  bool existed = false;  // there was a file
  std::string content;

  // The file at `path` as it is now; `known` false when it exists but cannot be read whole.
  // Follows symbolic links; never blocks on a special file.
  static FileSnapshot of(const std::string& path);

  // Gives the file at `path` back this (known) state when it no longer has it: the old content
  // through a whole-file replacement, or no file. True when the file has the state afterwards.
  bool restore(const std::string& path) const;

  bool operator==(const FileSnapshot& other) const {
    return known == other.known && existed == other.existed && content == other.content;
  }
};

}  // namespace ZYPH
