#include "zyph/section_file.h"

#include "keyvalue_line.h"

namespace ZYPH {

namespace {

// True when `line` is a section header, with its name in `name`.
bool sectionHeader(const std::string& line, std::string& name) {
  const std::string::size_type start = firstNonBlank(line);
  if (start == line.size() || line[start] != '[') return false;
  if (line.size() - start < 2 || line.back() != ']') return false;
  name.assign(line, start + 1, line.size() - start - 2);
  return true;
}

}  // namespace

SectionKeyValueFile::SectionKeyValueFile(char separator, bool skipRepeatedSeparators)
    : KeyValueFile(separator, skipRepeatedSeparators) {}

int SectionKeyValueFile::get_section_key(const std::string& section, const std::string& key,
                                         std::list<std::string>& values,
                                         std::list<std::list<std::string>::iterator>& positions) {
  const KeyValueSyntax syntax{m_separator, m_skipRepeatedSeparators, true};
  std::string current;
  std::string name;
  std::string lineKey;
  std::string lineValue;
  for (auto line = m_lines.begin(); line != m_lines.end(); ++line) {
    const std::string::size_type start = firstNonBlank(*line);
    if (start < line->size() && (*line)[start] == '[') {
      if (sectionHeader(*line, name)) current = name;
      continue;
    }
    if (current == section && splitKeyValueLine(*line, syntax, lineKey, lineValue) &&
        lineKey == key) {
      values.push_back(lineValue);
      positions.push_back(line);
    }
  }
  return static_cast<int>(values.size());
}

bool SectionKeyValueFile::set_section_key(const std::string& section, const std::string& key,
                                          const std::list<std::string>& values) {
  std::list<std::string> oldValues;
  std::list<std::list<std::string>::iterator> positions;
  get_section_key(section, key, oldValues, positions);

  std::list<std::string> lines;
  for (const std::string& value : values) lines.push_back(key + m_separator + value);
  // A surplus line goes right under the section's first header, or with a new header at the end.
  rewriteKeyLines(m_lines, positions, lines, [&](const std::string& line) {
    auto header = m_lines.begin();
    std::string name;
    while (header != m_lines.end() && !(sectionHeader(*header, name) && name == section)) ++header;
    if (header == m_lines.end()) {
      m_lines.push_back("[" + section + "]");
      m_lines.push_back(line);
    } else {
      m_lines.insert(std::next(header), line);
    }
  });
  return true;
}

bool SectionKeyValueFile::set_section_key(const std::string& section, const std::string& key,
                                          const std::string& value) {
  return set_section_key(section, key, std::list<std::string>{value});
}

bool SectionKeyValueFile::remove_section_key(const std::string& section, const std::string& key) {
  std::list<std::string> values;
  std::list<std::list<std::string>::iterator> positions;
  if (get_section_key(section, key, values, positions) == 0) return false;
  rewriteKeyLines(m_lines, positions, {}, nullptr);
  return true;
}

}  // namespace ZYPH
