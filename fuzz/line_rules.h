// Which keys and values a key/value text file can carry so that they read back as written:
// the line rules of the text-file classes, stated from the reader's side.
#pragma once

#include <cctype>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace zyph_fuzz {

inline bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A key that reads back: one line, without the separator, not read as a comment or blank line
// (nor as a section header in a sectioned file), with no blanks at either end.
inline bool carriesKey(const std::string& key, char separator, bool sectioned) {
  if (key.empty() || key.find('\n') != std::string::npos) return false;
  if (key.find(separator) != std::string::npos) return false;
  const char first = key.front();
  if (isBlank(first) || first == '#' || first == ';' || (sectioned && first == '[')) return false;
  return !isBlank(key.back());
}

// A value that reads back: one line, not starting with a blank (nor, when a run of separators
// counts as one, with the separator).
inline bool carriesValue(const std::string& value, char separator, bool skipRepeated) {
  if (value.find('\n') != std::string::npos) return false;
  if (value.empty()) return true;
  return !isBlank(value.front()) && !(skipRepeated && value.front() == separator);
}

inline bool holdsLineBreak(const std::string& text) {
  return text.find_first_of("\n\r") != std::string::npos;
}

// A key or values that would add or change another line, which a set refuses: a line break in
// the key or a value, the separator in the key.
inline bool breaksALine(const std::string& key, const std::list<std::string>& values,
                        char separator) {
  if (holdsLineBreak(key) || key.find(separator) != std::string::npos) return true;
  for (const std::string& value : values) {
    if (holdsLineBreak(value)) return true;
  }
  return false;
}

// The lines that are not at `positions`, in order; `firstAt` receives how many of them come
// before the first position (all of them when there is none).
template <typename Positions>
std::vector<std::string> linesOutside(const std::list<std::string>& lines,
                                      const Positions& positions, std::size_t& firstAt) {
  std::set<const std::string*> skipped;
  for (const auto& position : positions) skipped.insert(&*position);
  std::vector<std::string> rest;
  firstAt = std::string::npos;
  for (const std::string& line : lines) {
    if (skipped.count(&line) != 0) {
      if (firstAt == std::string::npos) firstAt = rest.size();
    } else {
      rest.push_back(line);
    }
  }
  if (firstAt == std::string::npos) firstAt = rest.size();
  return rest;
}

}  // namespace zyph_fuzz
