// Property files (configfile, ZYPH::Config): any bytes load the same way every time, and a file
// that does not load answers no name; a value set through Config either reads back identically
// after the save and a fresh load, with every other property as it was, or is refused with
// false and the file left byte for byte as it was.
//
// Input: the file's bytes [%% name [%% value]].
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "testing.h"
#include "zyph/config.h"

namespace {

using Values = std::map<std::string, std::string>;
using zyph_testing::readFile;

// Loads the file on its own; its properties go to `values`.
bool loadAlone(const std::string& path, Values& values) {
  configfile file(path);
  const bool loaded = file.load();
  values.clear();
  file.getValues(values);
  for (const auto& entry : values) {
    std::string value;
    FUZZ_CHECK(file.get(entry.first, value) && value == entry.second,
               "get disagrees with getValues");
  }
  return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = zyph_fuzz::pieces(data, size, 3);
  const std::string name = parts.size() > 1 ? parts[1] : std::string("name");
  const std::string value = parts.size() > 2 ? parts[2] : std::string("value");
  const std::string path = zyph_fuzz::scratchFolder() + "/properties.xml";
  zyph_testing::writeFile(path, parts[0]);

  Values before;
  const bool loaded = loadAlone(path, before);
  Values again;
  FUZZ_CHECK(loadAlone(path, again) == loaded && again == before, "two loads of one file disagree");
  if (!loaded) FUZZ_CHECK(before.empty(), "a file that does not load answers a name");

  ZYPH::Config config;
  config.addFile(path, false);
  const std::string content = readFile(path);
  if (!config.set(name, value)) {
    FUZZ_CHECK(readFile(path) == content, "a refused set changed the file");
    return 0;
  }
  FUZZ_CHECK(loaded, "a set into a file that does not load succeeded");
  const auto old = before.find(name);
  if (old != before.end() && old->second == value) {
    FUZZ_CHECK(readFile(path) == content, "setting the value in force rewrote the file");
  }

  Values after;
  FUZZ_CHECK(loadAlone(path, after), "the saved file no longer loads");
  const auto set = after.find(name);
  FUZZ_CHECK(set != after.end() && set->second == value, "the value set does not read back");
  after.erase(name);
  before.erase(name);
  FUZZ_CHECK(after == before, "the save changed other properties");
  return 0;
}
