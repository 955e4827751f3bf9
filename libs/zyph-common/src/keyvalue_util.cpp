// The one-key functions on key=value files.
#include "zyph/util.h"

#include <list>

#include "keyvalue_line.h"

namespace ZYPH {
namespace Util {

namespace {

// A line that starts with "=" has the empty key.
const KeyValueSyntax kKeyValueFileSyntax{'=', false, false};

}  // namespace

// Reads on after a match, so the last line with the key wins. `value` is assigned only on a match
// and otherwise keeps what the caller put there.
bool get_keyvalue_file(const std::string& path, const std::string& key, std::string& value) {
  std::list<std::string> lines;
  if (!readLines(path, lines)) return false;
  bool found = false;
  std::string lineKey;
  std::string lineValue;
  for (const std::string& line : lines) {
    if (splitKeyValueLine(line, kKeyValueFileSyntax, lineKey, lineValue) && lineKey == key) {
      value = lineValue;
      found = true;
    }
  }
  return found;
}

bool set_keyvalue_file(const std::string& path, const std::string& key, const std::string& value) {
  // Checked before anything is read, so a refused pair leaves the file alone.
  if (!writableKeyValue(key, {value}, '=', path)) return false;
  std::list<std::string> lines;
  readLines(path, lines);  // a file that cannot be read counts as empty

  std::list<std::list<std::string>::iterator> positions;
  std::string lineKey;
  std::string lineValue;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    if (splitKeyValueLine(*line, kKeyValueFileSyntax, lineKey, lineValue) && lineKey == key) {
      if (lineValue == value) return true;
      positions.push_back(line);
    }
  }
  // One replacement leaves one line for the key: setting a to 4 in "a=1", "b=2", "a=3" gives
  // "a=4", "b=2". With no such line, the new one is appended.
  rewriteKeyLines(lines, positions, {key + "=" + value},
                  [&lines](const std::string& line) { lines.push_back(line); });

  std::string content;
  // Each line gets a line feed, including a last one that had none in the file.
  for (const std::string& line : lines) content += line + "\n";
  return writeTextFile(path, content);
}

}  // namespace Util
}  // namespace ZYPH
