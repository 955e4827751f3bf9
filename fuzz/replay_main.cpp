// main() of the fuzz targets in the ordinary builds: no fuzzing, it feeds the target every file
// named on the command line, and every file inside each folder named there (in name order), so
// that each saved input, a found crash included, is run again by the tests.
#include <algorithm>
#include <boost/filesystem.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "testing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = boost::filesystem;

int main(int argc, char** argv) {
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    boost::system::error_code error;
    if (!fs::is_directory(argv[i], error)) {
      inputs.push_back(argv[i]);
      continue;
    }
    std::vector<std::string> files;
    for (fs::directory_iterator it(argv[i], error), end; !error && it != end; it.increment(error)) {
      if (fs::is_regular_file(it->path(), error)) files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: %s FILE-OR-FOLDER... (no input found)\n", argv[0]);
    return 2;
  }
  for (const std::string& input : inputs) {
    if (!fs::is_regular_file(input)) {
      std::fprintf(stderr, "cannot read %s\n", input.c_str());
      return 2;
    }
    // Named before it runs, so that a crash tells which input caused it.
    std::fprintf(stderr, "replaying %s\n", input.c_str());
    const std::string content = zyph_testing::readFile(input);
    std::vector<std::uint8_t> bytes(content.begin(), content.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::fprintf(stderr, "replayed %zu inputs\n", inputs.size());
  return 0;
}
