#include "zyph/section_file.h"

#include "keyvalue_line.h"
#include "zyph/log.h"

namespace ZYPH {

namespace {

// True when `line` ends with the carriage return of a CRLF line end (which it cannot be where the
// carriage return is the separator).
bool endsWithCarriageReturn(const std::string& line, char separator) {
  return separator != '\r' && !line.empty() && line.back() == '\r';
}

// The line without the carriage return of a CRLF line end.
std::string lineText(const std::string& line, char separator) {
  return endsWithCarriageReturn(line, separator) ? line.substr(0, line.size() - 1) : line;
}

// True when `text`, a line without its line end, is a section header, with its name in `name`.
bool sectionHeader(const std::string& text, std::string& name) {
  const std::string::size_type start = firstNonBlank(text);
  if (start == text.size() || text[start] != '[') return false;
  if (text.size() - start < 2 || text.back() != ']') return false;
  name.assign(text, start + 1, text.size() - start - 2);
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
    const std::string text = lineText(*line, m_separator);
    const std::string::size_type start = firstNonBlank(text);
    if (start < text.size() && text[start] == '[') {
      if (sectionHeader(text, name)) current = name;
      continue;
    }
    if (current == section && splitKeyValueLine(text, syntax, lineKey, lineValue) &&
        lineKey == key) {
      values.push_back(lineValue);
      positions.push_back(line);
    }
  }
  return static_cast<int>(values.size());
}

bool SectionKeyValueFile::set_section_key(const std::string& section, const std::string& key,
                                          const std::list<std::string>& values) {
  if (holdsLineBreak(section)) {
    ZYPH_LOG_ERROR("Refused section with a line break: section=" << section << " key=" << key
                                                                 << " file=" << m_filename);
    return false;
  }
  if (!writableKeyValue(key, values, m_separator, m_filename)) return false;
  std::list<std::string> oldValues;
  std::list<std::list<std::string>::iterator> positions;
  get_section_key(section, key, oldValues, positions);

  // A rewritten line keeps its own line end; a new one gets the file's, that of its first line.
  const std::string newEnd =
      !m_lines.empty() && endsWithCarriageReturn(m_lines.front(), m_separator) ? "\r" : "";
  std::list<std::string> lines;
  auto position = positions.begin();
  for (const std::string& value : values) {
    std::string end = newEnd;
    if (position != positions.end()) {
      end = endsWithCarriageReturn(**position++, m_separator) ? "\r" : "";
    }
    lines.push_back(key + m_separator + value + end);
  }
  // A surplus line goes right under the section's first header, or with a new header at the end.
  rewriteKeyLines(m_lines, positions, lines, [&](const std::string& line) {
    auto header = m_lines.begin();
    std::string name;
    while (header != m_lines.end() &&
           !(sectionHeader(lineText(*header, m_separator), name) && name == section)) {
      ++header;
    }
    if (header == m_lines.end()) {
      m_lines.push_back("[" + section + "]" + newEnd);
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
