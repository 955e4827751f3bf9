#include "zyph/string_file.h"

#include "keyvalue_line.h"

namespace ZYPH {

StringFile::StringFile() {}

bool StringFile::load(const std::string& path) {
  // Kept even when reading fails, so a later save() without a path can create the file.
  m_filename = path;
  m_lines.clear();
  return readLines(path, m_lines);
}

std::string StringFile::content() const {
  std::string text;
  for (const std::string& line : m_lines) {
    text += line;
    text += '\n';
  }
  return text;
}

bool StringFile::save(const std::string& path) { return writeTextFile(path, content()); }

bool StringFile::save() { return save(m_filename); }

KeyValueFile::KeyValueFile(char separator, bool skipRepeatedSeparators)
    : m_separator(separator), m_skipRepeatedSeparators(skipRepeatedSeparators) {}

// Matches are appended and the size of `values` is returned, so both lists must come in empty for
// the count to be right.
std::size_t KeyValueFile::get(const std::string& key, std::list<std::string>& values,
                              std::list<std::list<std::string>::iterator>& positions) {
  const KeyValueSyntax syntax{m_separator, m_skipRepeatedSeparators, true};
  std::string lineKey;
  std::string lineValue;
  for (auto line = m_lines.begin(); line != m_lines.end(); ++line) {
    if (splitKeyValueLine(*line, syntax, lineKey, lineValue) && lineKey == key) {
      values.push_back(lineValue);
      positions.push_back(line);
    }
  }
  return values.size();
}

bool KeyValueFile::get(const std::string& key, std::list<std::string>& values) {
  std::list<std::list<std::string>::iterator> positions;
  return get(key, values, positions) != 0;
}

bool KeyValueFile::get(const std::string& key, std::string& value) {
  std::list<std::string> values;
  if (!get(key, values)) return false;
  value = values.front();
  return true;
}

bool KeyValueFile::set(const std::string& key, const std::list<std::string>& values) {
  if (!writableKeyValue(key, values, m_separator, m_filename)) return false;
  std::list<std::string> oldValues;
  std::list<std::list<std::string>::iterator> positions;
  get(key, oldValues, positions);

  std::list<std::string> lines;
  for (const std::string& value : values) lines.push_back(key + m_separator + value);
  // With old lines K=1 and K=2 and values x, y, z, the first two are overwritten in place and z
  // goes through the callback to the end.
  rewriteKeyLines(m_lines, positions, lines,
                  [this](const std::string& line) { m_lines.push_back(line); });
  return true;
}

bool KeyValueFile::set(const std::string& key, const std::string& value) {
  return set(key, std::list<std::string>{value});
}

bool KeyValueFile::remove(const std::string& key) {
  std::list<std::string> values;
  std::list<std::list<std::string>::iterator> positions;
  if (get(key, values, positions) == 0) return false;
  rewriteKeyLines(m_lines, positions, {}, nullptr);
  return true;
}

}  // namespace ZYPH
