// Sectioned key/value files (ZYPH::SectionKeyValueFile): a section, key or value that would add
// or change another line (a line break in any, the separator in the key) is refused with nothing
// changed; after set_section_key, the key reads back in its section exactly the values set, every
// other line is kept in its order (a missing section's header is the one line added, at the end),
// and this survives a save and a load; remove_section_key then leaves none. A file with CRLF line
// ends reads as the same file with LF ends, and a set writes the same bytes but for the CRs.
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

using zyph_fuzz::breaksALine;
using zyph_fuzz::carriesKey;
using zyph_fuzz::carriesValue;
using zyph_fuzz::linesOutside;
using Positions = std::list<std::list<std::string>::iterator>;

class File : public ZYPH::SectionKeyValueFile {
 public:
  using ZYPH::SectionKeyValueFile::SectionKeyValueFile;
  const std::list<std::string>& lines() const { return m_lines; }
};

std::string withCrlf(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

// The file's content read and set once with LF line ends, once with CRLF ones.
void checkCrlf(const std::string& content, char separator, bool skipRepeated,
               const std::string& section, const std::string& key,
               const std::list<std::string>& values) {
  if (content.empty() || content.back() != '\n' || content.find('\r') != std::string::npos ||
      separator == '\r' || separator == '\n') {
    return;
  }
  const std::string folder = zyph_fuzz::scratchFolder();
  zyph_testing::writeFile(folder + "/lf.ini", content);
  zyph_testing::writeFile(folder + "/crlf.ini", withCrlf(content));
  File lf(separator, skipRepeated);
  File crlf(separator, skipRepeated);
  FUZZ_CHECK(lf.load(folder + "/lf.ini") && crlf.load(folder + "/crlf.ini"),
             "a file does not load");
  std::list<std::string> lfValues;
  std::list<std::string> crlfValues;
  Positions positions;
  lf.get_section_key(section, key, lfValues, positions);
  crlf.get_section_key(section, key, crlfValues, positions);
  FUZZ_CHECK(lfValues == crlfValues, "a CRLF file reads other values than its LF twin");
  FUZZ_CHECK(lf.set_section_key(section, key, values) && crlf.set_section_key(section, key, values),
             "set_section_key failed");
  FUZZ_CHECK(lf.save() && crlf.save(), "a changed file cannot be saved");
  FUZZ_CHECK(zyph_testing::readFile(folder + "/crlf.ini") ==
                 withCrlf(zyph_testing::readFile(folder + "/lf.ini")),
             "a CRLF file does not keep its line ends");
}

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

  if (zyph_fuzz::holdsLineBreak(section) || breaksALine(key, values, separator)) {
    const std::list<std::string> oldLines = file.lines();
    FUZZ_CHECK(!file.set_section_key(section, key, values),
               "a section, key or value that breaks a line was set");
    FUZZ_CHECK(file.lines() == oldLines, "a refused set changed the lines");
    return 0;
  }
  checkCrlf(content, separator, skipRepeated, section, key, values);
  // A new line ends as the file's first line does (a carriage return that is the separator ends
  // no line).
  const bool crlf = separator != '\r' && !file.lines().empty() && !file.lines().front().empty() &&
                    file.lines().front().back() == '\r';
  const std::string header = "[" + section + "]" + (crlf ? "\r" : "");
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
    if (newRest.size() == oldRest.size() + 1 && newRest.back() == header) {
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
