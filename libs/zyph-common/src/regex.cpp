#include "zyph/regex.h"

namespace ZYPH {

namespace {

// The pattern without its comment groups. A "(?#" counts only outside a character class and not
// escaped; a comment ends at the first ")". A pattern with a quoted sequence ("\Q") or an
// unfinished comment is left as it is, for the library to judge.
std::string withoutComments(const std::string& pattern) {
  if (pattern.find("(?#") == std::string::npos || pattern.find("\\Q") != std::string::npos)
    return pattern;
  std::string out;
  bool inClass = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '\\' && i + 1 < pattern.size()) {
      out += pattern.substr(i, 2);
      ++i;
      continue;
    }
    if (inClass) {
      // A POSIX class such as "[:alpha:]" inside a class holds a "]" of its own.
      if (c == '[' && i + 1 < pattern.size() &&
          (pattern[i + 1] == ':' || pattern[i + 1] == '.' || pattern[i + 1] == '=')) {
        const std::string close = std::string(1, pattern[i + 1]) + "]";
        const std::size_t end = pattern.find(close, i + 2);
        if (end != std::string::npos) {
          out += pattern.substr(i, end + 2 - i);
          i = end + 1;
          continue;
        }
      }
      if (c == ']') inClass = false;
      out += c;
      continue;
    }
    if (c == '[') {
      inClass = true;
      out += c;
      // A "]" right after "[" or "[^" is a member, not the end.
      if (i + 1 < pattern.size() && pattern[i + 1] == '^') out += pattern[++i];
      if (i + 1 < pattern.size() && pattern[i + 1] == ']') out += pattern[++i];
      continue;
    }
    if (pattern.compare(i, 3, "(?#") == 0) {
      const std::size_t end = pattern.find(')', i + 3);
      if (end == std::string::npos) return pattern;
      i = end;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace

boost::regex compileRegex(const std::string& pattern) {
  return boost::regex(withoutComments(pattern));
}

}  // namespace ZYPH
