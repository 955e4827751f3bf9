// What the fuzz targets share: cutting an input into pieces, stating a promise, and looking at
// folders before and after a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zyph_fuzz {

// The pieces of an input, cut at the separator line "\n%%\n". At most `count` pieces: the last
// one keeps the rest of the input, separators included. An input with fewer separators gives
// fewer pieces.
std::vector<std::string> pieces(const std::uint8_t* data, std::size_t size, std::size_t count);

// Prints which promise broke, where, and aborts, so that the fuzzer keeps the input.
[[noreturn]] void broken(const char* file, int line, const std::string& promise);

// Keeps the library's log lines off the terminal: the inputs are hostile on purpose.
void quietLogs();

// A private folder for the whole run, made on first use (with the logs quieted) and left to the
// end of the process.
const std::string& scratchFolder();

// Ends the process with the SKIP code 77 unless it runs inside the host sandbox.
void requireSandbox(const char* target);

// Every entry below `folder`, by relative path: "dir", "link:" + target, or "file:" + content.
// An absent folder gives an empty map.
std::map<std::string, std::string> snapshot(const std::string& folder);

// Removes everything inside `folder`, keeping the folder.
void emptyFolder(const std::string& folder);

// True when something, even a dangling link, is at `path`.
bool exists(const std::string& path);

}  // namespace zyph_fuzz

// Checks a promise of the interface under test; a broken one stops the run.
#define FUZZ_CHECK(holds, promise)                                  \
  do {                                                              \
    if (!(holds)) ::zyph_fuzz::broken(__FILE__, __LINE__, promise); \
  } while (0)
