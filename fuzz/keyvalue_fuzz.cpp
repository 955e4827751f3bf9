// Key/value text files, through ZYPH::KeyValueFile and through the one-key functions
// ZYPH::Util::get_keyvalue_file and set_keyvalue_file: loading and saving changes a file only by
// a final line feed; no key or value adds a line: one that would (a line break in either, the
// separator in the key) is refused with nothing changed, and otherwise the file written holds
// exactly the lines it held less the key's, plus one per value; after a set, the key reads back
// exactly the values set, in place of its old lines, and every other line is kept, in its order.
//
// Input: options %% file %% key [%% value]... The options' first byte is the KeyValueFile's
// separator ("=" when empty), a second byte "+" makes a run of separators count as one. The
// one-key functions always use "=" and the first value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "line_rules.h"
#include "testing.h"
#include "zyph/string_file.h"
#include "zyph/util.h"

namespace {

using zyph_fuzz::breaksALine;
using zyph_fuzz::carriesKey;
using zyph_fuzz::carriesValue;
using zyph_fuzz::linesOutside;
using zyph_testing::readFile;
using zyph_testing::writeFile;
using Positions = std::list<std::list<std::string>::iterator>;

class File : public ZYPH::KeyValueFile {
 public:
  using ZYPH::KeyValueFile::KeyValueFile;
  const std::list<std::string>& lines() const { return m_lines; }
};

// What saving a file that was loaded unchanged must write.
std::string withFinalLineFeed(const std::string& content) {
  if (content.empty() || content.back() == '\n') return content;
  return content + "\n";
}

void checkKeyValueFile(const std::string& path, char separator, bool skipRepeated,
                       const std::string& key, const std::list<std::string>& values) {
  const std::string content = readFile(path);
  File file(separator, skipRepeated);
  FUZZ_CHECK(file.load(path), "an existing file does not load");
  const std::string copy = path + ".copy";
  FUZZ_CHECK(file.save(copy), "the file cannot be saved");
  FUZZ_CHECK(readFile(copy) == withFinalLineFeed(content), "load and save changed the file");

  bool carried = separator != '\n' && carriesKey(key, separator, false);
  for (const std::string& value : values) {
    carried = carried && carriesValue(value, separator, skipRepeated);
  }

  std::list<std::string> oldValues;
  Positions oldPositions;
  file.get(key, oldValues, oldPositions);
  std::size_t oldFirst;
  const std::vector<std::string> oldRest = linesOutside(file.lines(), oldPositions, oldFirst);

  const std::list<std::string> oldLines = file.lines();
  if (breaksALine(key, values, separator)) {
    FUZZ_CHECK(!file.set(key, values), "a key or value that breaks a line was set");
    FUZZ_CHECK(file.lines() == oldLines, "a refused set changed the lines");
    return;
  }
  FUZZ_CHECK(file.set(key, values), "set failed");
  FUZZ_CHECK(file.lines().size() == oldLines.size() - oldPositions.size() + values.size(),
             "set added or dropped lines beyond the key's");
  FUZZ_CHECK(file.save(copy), "the changed file cannot be saved");
  // (A line break as the separator is the caller's choice, and breaks every line it writes.)
  if (separator != '\n') {
    File written(separator, skipRepeated);
    FUZZ_CHECK(written.load(copy) && written.lines() == file.lines(),
               "the lines written do not read back as the same lines");
  }
  if (!carried) return;

  File reloaded(separator, skipRepeated);
  FUZZ_CHECK(reloaded.load(copy), "the saved file does not load");
  std::list<std::string> newValues;
  Positions newPositions;
  reloaded.get(key, newValues, newPositions);
  FUZZ_CHECK(newValues == values, "the key does not read back the values set");
  std::size_t newFirst;
  const std::vector<std::string> newRest = linesOutside(reloaded.lines(), newPositions, newFirst);
  FUZZ_CHECK(newRest == oldRest, "set changed lines of other keys");
  if (!oldValues.empty() && !values.empty()) {
    FUZZ_CHECK(newFirst == oldFirst, "the key's first line moved");
  }

  FUZZ_CHECK(reloaded.remove(key) == !values.empty(),
             "remove misreports whether the key was there");
  std::list<std::string> left;
  FUZZ_CHECK(!reloaded.get(key, left), "the key is still there after remove");
}

void checkOneKeyFunctions(const std::string& path, const std::string& key,
                          const std::string& value) {
  const std::string before = readFile(path);
  File asLines('=', false);
  asLines.load(path);
  std::list<std::string> oldValues;
  Positions oldPositions;
  asLines.get(key, oldValues, oldPositions);
  std::size_t oldFirst;
  const std::vector<std::string> oldRest = linesOutside(asLines.lines(), oldPositions, oldFirst);

  // Both readers agree on keys that do not begin with "=" (they differ only there).
  std::string found = "unset";
  const bool got = ZYPH::Util::get_keyvalue_file(path, key, found);
  if (!key.empty()) {
    FUZZ_CHECK(got == !oldValues.empty(), "the two readers disagree on whether the key is there");
    if (got) {
      FUZZ_CHECK(found == oldValues.back(), "get_keyvalue_file is not the last line's value");
    }
  }
  if (!got) FUZZ_CHECK(found == "unset", "a missing key changed the value");

  if (breaksALine(key, {value}, '=')) {
    FUZZ_CHECK(!ZYPH::Util::set_keyvalue_file(path, key, value),
               "set_keyvalue_file took a key or value that breaks a line");
    FUZZ_CHECK(readFile(path) == before, "a refused set_keyvalue_file changed the file");
    return;
  }
  FUZZ_CHECK(ZYPH::Util::set_keyvalue_file(path, key, value), "set_keyvalue_file failed");
  const std::string after = readFile(path);
  if (after != before && !key.empty()) {
    File written('=', false);
    written.load(path);
    FUZZ_CHECK(written.lines().size() == asLines.lines().size() - oldValues.size() + 1,
               "set_keyvalue_file added or dropped lines beyond the key's");
  }
  FUZZ_CHECK(after == before || (!after.empty() && after.back() == '\n'),
             "a written file lacks its final line feed");
  if (!carriesKey(key, '=', false) || !carriesValue(value, '=', false)) return;

  if (after == before) {
    // Left alone only because a line of the key already had the value.
    bool present = false;
    for (const std::string& v : oldValues) present = present || v == value;
    FUZZ_CHECK(present, "set_keyvalue_file wrote nothing though the value was not there");
    return;
  }
  found.clear();
  FUZZ_CHECK(ZYPH::Util::get_keyvalue_file(path, key, found) && found == value,
             "the value set does not read back");
  File written('=', false);
  written.load(path);
  std::list<std::string> newValues;
  Positions newPositions;
  written.get(key, newValues, newPositions);
  FUZZ_CHECK(newValues == std::list<std::string>{value}, "the key is not on exactly one line");
  std::size_t newFirst;
  FUZZ_CHECK(linesOutside(written.lines(), newPositions, newFirst) == oldRest,
             "set_keyvalue_file changed other lines");
  FUZZ_CHECK(newFirst == oldFirst, "the key's line moved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = zyph_fuzz::pieces(data, size, 11);
  const std::string& options = parts[0];
  const char separator = options.empty() ? '=' : options[0];
  const bool skipRepeated = options.size() > 1 && options[1] == '+';
  const std::string content = parts.size() > 1 ? parts[1] : std::string();
  const std::string key = parts.size() > 2 ? parts[2] : std::string("key");
  const std::list<std::string> values(parts.begin() + std::min<std::size_t>(parts.size(), 3),
                                      parts.end());

  const std::string path = zyph_fuzz::scratchFolder() + "/file";
  writeFile(path, content);
  checkKeyValueFile(path, separator, skipRepeated, key, values);
  writeFile(path, content);
  checkOneKeyFunctions(path, key, values.empty() ? std::string() : values.front());
  return 0;
}
