// Sectioned key/value files (ZYPH::SectionKeyValueFile): after set_section_key, the key reads
// back in its section exactly the values set, every other line is kept in its order (a missing
// section's header is the one line added, at the end), and this survives a save and a load;
// remove_section_key then leaves none.
//
// Input: options %% file %% section %% key [%% value]... The options' first byte is the
// separator ("=" when empty), a second byte "+" makes a run of separators count as one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "line_rules.h"
#include "testing.h"
#include "zyph/section_file.h"

namespace {

using zyph_fuzz::carriesKey;
using zyph_fuzz::carriesValue;
using zyph_fuzz::linesOutside;
using Positions = std::list<std::list<std::string>::iterator>;

class File : public ZYPH::SectionKeyValueFile {
 public:
  using ZYPH::SectionKeyValueFile::SectionKeyValueFile;
  const std::list<std::string>& lines() const { return m_lines; }
};

std::vector<std::string> sorted(const std::list<std::string>& values) {
  std::vector<std::string> result(values.begin(), values.end());
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = zyph_fuzz::pieces(data, size, 12);
  const std::string& options = parts[0];
  const char separator = options.empty() ? '=' : options[0];
  const bool skipRepeated = options.size() > 1 && options[1] == '+';
  const std::string content = parts.size() > 1 ? parts[1] : std::string();
  const std::string section = parts.size() > 2 ? parts[2] : std::string("main");
  const std::string key = parts.size() > 3 ? parts[3] : std::string("key");
  const std::list<std::string> values(parts.begin() + std::min<std::size_t>(parts.size(), 4),
                                      parts.end());

  const std::string path = zyph_fuzz::scratchFolder() + "/file.ini";
  zyph_testing::writeFile(path, content);
  File file(separator, skipRepeated);
  FUZZ_CHECK(file.load(path), "an existing file does not load");

  std::list<std::string> oldValues;
  Positions oldPositions;
  const int oldCount = file.get_section_key(section, key, oldValues, oldPositions);
  FUZZ_CHECK(oldCount == static_cast<int>(oldValues.size()),
             "the count is not the number of values");
  std::size_t oldFirst;
  const std::vector<std::string> oldRest = linesOutside(file.lines(), oldPositions, oldFirst);

  FUZZ_CHECK(file.set_section_key(section, key, values), "set_section_key failed");
  bool carried = separator != '\n' && section.find('\n') == std::string::npos &&
                 carriesKey(key, separator, true);
  for (const std::string& value : values) {
    carried = carried && carriesValue(value, separator, skipRepeated);
  }
  if (!carried) return 0;

  // The same in memory and after a save and a load.
  FUZZ_CHECK(file.save(path), "the changed file cannot be saved");
  File reloaded(separator, skipRepeated);
  FUZZ_CHECK(reloaded.load(path), "the saved file does not load");
  for (File* view : {&file, &reloaded}) {
    std::list<std::string> newValues;
    Positions newPositions;
    view->get_section_key(section, key, newValues, newPositions);
    FUZZ_CHECK(sorted(newValues) == sorted(values),
               "the section's key does not hold the values set");
    std::size_t newFirst;
    std::vector<std::string> newRest = linesOutside(view->lines(), newPositions, newFirst);
    // The header of a section that was missing is the one line added, at the end.
    if (newRest.size() == oldRest.size() + 1 && newRest.back() == "[" + section + "]") {
      newRest.pop_back();
    }
    FUZZ_CHECK(newRest == oldRest, "set_section_key changed other lines");
  }

  FUZZ_CHECK(reloaded.remove_section_key(section, key) == !values.empty(),
             "remove_section_key misreports whether the key was there");
  std::list<std::string> left;
  Positions leftPositions;
  FUZZ_CHECK(reloaded.get_section_key(section, key, left, leftPositions) == 0,
             "the key is still in the section after remove_section_key");
  return 0;
}
