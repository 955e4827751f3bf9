/*
 * Cuts raw fuzz input into strings, ends the process when a promise breaks or the sandbox is
 * absent, and turns a folder tree into a map that can be compared before and after a call. The
 * folder walks pass error codes to the filesystem library, so a failed step ends the walk instead
 * of throwing. The scratch folder is state shared by its callers and is not emptied between inputs
 * here.
 */
#include "fuzz_support.h"

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "testing.h"
#include "zyph/log.h"

namespace fs = boost::filesystem;

namespace zyph_fuzz {

namespace {

const char kSeparator[] = "\n%%\n";

}  // namespace

// With count 2, "a\n%%\nb\n%%\nc" gives "a" and "b\n%%\nc". Empty input still gives one empty
// piece when count is above zero, so callers may read the first piece unchecked.
std::vector<std::string> pieces(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::vector<std::string> result;
  const char* text = reinterpret_cast<const char*>(data);
  // Leaves out the terminating zero: the array has 5 bytes, the separator 4.
  const std::size_t separatorSize = sizeof kSeparator - 1;
  while (result.size() + 1 < count) {
    // memmem lets the fuzzer learn the separator from its comparison hooks.
    const void* at = size == 0 ? nullptr : memmem(text, size, kSeparator, separatorSize);
    if (at == nullptr) break;
    const std::size_t length = static_cast<const char*>(at) - text;
    result.emplace_back(text, length);
    text += length + separatorSize;
    size -= length + separatorSize;
  }
  if (count > 0) result.emplace_back(text, size);
  return result;
}

void broken(const char* file, int line, const std::string& promise) {
  std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, promise.c_str());
  std::fflush(stderr);
  std::abort();
}

void quietLogs() {
  ZYPH::zyph_log_set_filename("");
  ZYPH::zyph_log_set_level(ZYPH::LOG_NONE);
}

void requireSandbox(const char* target) {
  if (zyph_testing::insideSandbox()) return;
  std::fprintf(stderr, "SKIP: %s runs only inside the host sandbox (tests/sandbox/run)\n", target);
  std::exit(77);
}

std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> entries;
  boost::system::error_code error;
  if (!fs::is_directory(folder, error)) return entries;
  // Needs a folder without a trailing slash: "/tmp/a" drops 7 characters, turning "/tmp/a/b/c"
  // into "b/c".
  const std::size_t prefix = folder.size() + 1;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::string path = it->path().string();
    const std::string name = path.substr(prefix);
    // Links are not followed, so even a dangling one is recorded as a link.
    const fs::file_status status = it->symlink_status(error);
    if (status.type() == fs::symlink_file) {
      entries[name] = "link:" + fs::read_symlink(path, error).string();
    } else if (status.type() == fs::directory_file) {
      entries[name] = "dir";
    } else {
      entries[name] = "file:" + zyph_testing::readFile(path);
    }
  }
  // Marks a walk cut short, so that it does not pass for a complete one.
  if (error) entries["(unreadable)"] = error.message();
  return entries;
}

void emptyFolder(const std::string& folder) {
  boost::system::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Kept apart from the loop's error, so one failed removal does not stop the others.
    boost::system::error_code ignored;
    fs::remove_all(it->path(), ignored);
  }
}

bool exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

const std::string& scratchFolder() {
  // Built once, on the first call, and never deleted, so its destructor does not run at exit.
  static const zyph_testing::TempDir* dir = [] {
    quietLogs();
    return new zyph_testing::TempDir;
  }();
  return dir->path();
}

}  // namespace zyph_fuzz
