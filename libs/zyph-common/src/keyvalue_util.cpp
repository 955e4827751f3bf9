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
  if (!writableKeyValue(key, {value}, '=', path)) return false;
  std::list<std::string> lines;
  readLines(path, lines);  // a file that cannot be read counts as empty

  std::string content;
  bool replaced = false;
  std::string lineKey;
  std::string lineValue;
  for (const std::string& line : lines) {
    if (splitKeyValueLine(line, kKeyValueFileSyntax, lineKey, lineValue) && lineKey == key) {
      if (lineValue == value) return true;
      if (replaced) continue;
      content += key + "=" + value + "\n";
      replaced = true;
    } else {
      content += line + "\n";
    }
  }
  if (!replaced) content += key + "=" + value + "\n";

  return writeTextFile(path, content);
}

}  // namespace Util
}  // namespace ZYPH
