#include "regex.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace ZYPH {

namespace {

// Reads a pattern the way the regex library's Perl parser reads it (Boost.Regex 1.74,
// basic_regex_parser.hpp), only as far as needed to find the two places after a possessive
// repeat ("a++", "a*+", "a?+", "a{2}+", "a*?+") where that parser fails:
// - it skips the comment groups that follow the repeat (and, in extended mode, blanks), refuses
//   a repeat after them, and loops for ever when anything else but "(" or the end follows them.
//   It drops those comments itself, so leaving them out changes nothing else.
// - things that match nothing and that this skip does not take ("\Q\E", an extended-mode line
//   comment) hide a repeat after them from the check, and the library then applies that repeat
//   to a wrong part of the pattern ("x(b)a*+\Q\E{2}" repeats "(b)a*+") or crashes
//   ("|a*+\Q\E?"). Leaving them out lets the library see the repeat and refuse it, as it
//   refuses "a*+?".
// Every other comment group is left to the library, which skips it without a trace: a repeat
// after one applies to what came before it ("a(?#)*" is "a*"), so no stand-in would do.
//
// The reader knows what can hide a "(?#", a "+" or a "\Q" from the parser: escapes and the
// characters they take ("\cX", "\x+1", "\p{...}", "\g{...}", "\Q...\E"), character classes,
// comment groups, the names inside group openings, the extended mode "(?x)" with its line
// comments and blanks, and the bounds of a repeat, read with the library's number rules ("{ +1 }"
// is one). Where the library refuses the pattern before anything that could fail, the reader
// stops and leaves the rest as it is: the library refuses it all the same.
class PatternReader {
 public:
  explicit PatternReader(const std::string& pattern) : m_p(pattern), m_n(pattern.size()) {}

  // The pattern without what fails after its possessive repeats.
  std::string result() {
    while (m_i < m_n && !m_stopped) step();
    if (m_removed.empty()) return m_p;
    std::string out;
    std::size_t from = 0;
    for (const auto& span : m_removed) {
      out.append(m_p, from, span.first - from);
      from = span.second;
    }
    out.append(m_p, from, std::string::npos);
    return out;
  }

 private:
  static bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }
  static bool isSeparator(char c) { return c == '\n' || c == '\r' || c == '\f'; }
  static int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
  }

  // A number read as the library reads one (an input stream's ">>" into intmax_t, over the text
  // from `j` up to `limit`): blanks, a sign, digits of `base` (for base 16 an "0x" first). On
  // success `j` moves past it and `value` holds it; otherwise (no digit, or too large) `j` stays.
  bool readNumber(std::size_t& j, std::size_t limit, int base, std::intmax_t& value) const {
    std::size_t k = j;
    while (k < limit && isSpace(m_p[k])) ++k;
    bool negative = false;
    if (k < limit && (m_p[k] == '+' || m_p[k] == '-')) negative = m_p[k++] == '-';
    if (base == 16 && k + 1 < limit && m_p[k] == '0' && (m_p[k + 1] == 'x' || m_p[k + 1] == 'X')) {
      k += 2;
    }
    const std::uintmax_t max =
        static_cast<std::uintmax_t>(std::numeric_limits<std::intmax_t>::max()) + (negative ? 1 : 0);
    std::uintmax_t magnitude = 0;
    const std::size_t digits = k;
    for (; k < limit && digitValue(m_p[k], base) >= 0; ++k) {
      const unsigned d = static_cast<unsigned>(digitValue(m_p[k], base));
      if (magnitude > (max - d) / static_cast<unsigned>(base)) return false;
      magnitude = magnitude * static_cast<unsigned>(base) + d;
    }
    if (k == digits) return false;
    value = static_cast<std::intmax_t>(negative ? 0 - magnitude : magnitude);
    j = k;
    return true;
  }

  void skipSpaces(std::size_t& j) const {
    while (j < m_n && isSpace(m_p[j])) ++j;
  }
  // The position of the first `c` from `j`, or the end.
  std::size_t find(char c, std::size_t j) const {
    const std::size_t at = m_p.find(c, j);
    return at == std::string::npos ? m_n : at;
  }
  // Moves past the first `c` from the current position; stops the reading when there is none.
  void movePast(char c) {
    const std::size_t at = find(c, m_i);
    if (at == m_n) {
      m_stopped = true;
    } else {
      m_i = at + 1;
    }
  }

  void step() {
    const char c = m_p[m_i];
    if (m_extended && isSpace(c)) {
      ++m_i;
      return;
    }
    if (m_extended && c == '#') {
      m_i = lineCommentEnd(m_i);
      return;
    }
    switch (c) {
      case '(': openParen(); return;
      case ')':
        if (m_groups.empty()) {
          m_stopped = true;  // a ")" with no "(": refused
          return;
        }
        m_extended = m_groups.back();
        m_groups.pop_back();
        ++m_i;
        return;
      case '\\': escape(); return;
      case '[': characterClass(); return;
      case '*':
      case '+':
      case '?':
        ++m_i;
        afterRepeat();
        return;
      case '{':
        if (repeatBounds()) afterRepeat();
        return;
      default: ++m_i;
    }
  }

  // Past the extended-mode line comment at `j`: its line end, or the end of the pattern.
  std::size_t lineCommentEnd(std::size_t j) const {
    while (j < m_n && !isSeparator(m_p[j])) ++j;
    return j < m_n ? j + 1 : j;
  }

  void openGroup() { m_groups.push_back(m_extended); }

  // At "(".
  void openParen() {
    if (++m_i == m_n) {
      m_stopped = true;
      return;
    }
    if (m_p[m_i] == '*') {  // a verb such as "(*ACCEPT)"
      movePast(')');
      return;
    }
    if (m_p[m_i] != '?') {
      openGroup();
      return;
    }
    if (++m_i == m_n) {
      m_stopped = true;
      return;
    }
    const char c = m_p[m_i];
    switch (c) {
      case '#': {  // a comment, left to the library
        const std::size_t end = find(')', m_i);
        m_i = end == m_n ? m_n : end + 1;
        return;
      }
      case '|':
      case ':':
      case '=':
      case '!':
      case '>':
      case '+':  // "(?+1)"
        ++m_i;
        openGroup();
        return;
      case '<':
        if (m_i + 1 < m_n && (m_p[m_i + 1] == '=' || m_p[m_i + 1] == '!')) {
          m_i += 2;
          openGroup();
          return;
        }
        ++m_i;
        groupName('>');
        return;
      case '\'':
      case 'z':  // the library takes "z" like "'" here
        ++m_i;
        groupName(c);
        return;
      case '(':
        ++m_i;
        openGroup();
        condition();
        return;
      case ')': m_stopped = true; return;
      case '&':
        m_i = find(')', m_i);  // the ")" then closes the group
        openGroup();
        return;
      case 'R':
        ++m_i;
        openGroup();
        return;
      case 'P':
        if (m_i + 1 < m_n && m_p[m_i + 1] == '>') {
          m_i = find(')', m_i);
          openGroup();
          return;
        }
        ++m_i;
        options();
        return;
      case '-': {
        std::size_t j = m_i + 1;
        std::intmax_t v = 0;
        if (readNumber(j, m_n, 10, v) && v > 0) {  // "(?-1)"
          m_i = j;
          openGroup();
          return;
        }
        options();
        return;
      }
      default:
        if (c >= '0' && c <= '9') {  // "(?1)"
          openGroup();
          return;
        }
        options();
    }
  }

  // After "(?<", "(?'": the name runs to `delimiter`.
  void groupName(char delimiter) {
    if (m_i == m_n) {
      m_stopped = true;
      return;
    }
    movePast(delimiter);
    openGroup();
  }

  // At the letters of "(?imsx-imsx)" or "(?imsx-imsx:".
  void options() {
    bool extended = m_extended;
    for (bool on : {true, false}) {
      if (!on) {
        if (m_i < m_n && m_p[m_i] == '-') {
          ++m_i;
        } else {
          break;
        }
      }
      for (; m_i < m_n; ++m_i) {
        const char c = m_p[m_i];
        if (c == 'x') {
          extended = on;
        } else if (c != 'i' && c != 'm' && c != 's') {
          break;
        }
      }
    }
    const char end = m_i < m_n ? m_p[m_i] : '\0';
    if (end == ')') {
      m_extended = extended;  // for the rest of the enclosing group
      ++m_i;
    } else if (end == ':') {
      openGroup();
      m_extended = extended;
      ++m_i;
    } else {
      m_stopped = true;  // the pattern ends, or a letter that is no option follows
    }
  }

  // After "(?(": the condition. An assertion is read as a group of its own; the others
  // (a group number, "R...", "<name>", "'name'", "DEFINE") end with ")".
  void condition() {
    std::size_t j = m_i;
    std::intmax_t v = -1;
    if (!readNumber(j, m_n, 10, v)) v = -1;
    if (j == m_n) {
      m_stopped = true;
      return;
    }
    if (m_p[j] == 'R') {
      ++j;
      if (j < m_n && m_p[j] == '&') {
        j = find(')', j);
      } else {
        std::intmax_t ignored;
        readNumber(j, m_n, 10, ignored);
      }
    } else if (m_p[j] == '\'' || m_p[j] == '<') {
      ++j;
      while (j < m_n && m_p[j] != '>' && m_p[j] != '\'') ++j;
      if (j < m_n) ++j;
    } else if (m_p[j] == 'D') {
      for (const char* d = "DEFINE"; *d != '\0' && j < m_n && m_p[j] == *d; ++d) ++j;
    } else if (v <= 0) {
      // "(?(?=", "(?(?!", "(?(?<=", "(?(?<!": the "(" of the assertion comes next.
      if (m_p[j] != '?' || j + 1 == m_n) {
        m_stopped = true;
        return;
      }
      ++j;
      const bool behind = m_p[j] == '<';
      if (behind && ++j == m_n) {
        m_stopped = true;
        return;
      }
      if (m_p[j] != '=' && m_p[j] != '!') {
        m_stopped = true;
        return;
      }
      m_i = j - (behind ? 3 : 2);
      return;
    }
    if (j == m_n || m_p[j] != ')' || j + 1 == m_n) {
      m_stopped = true;
      return;
    }
    m_i = j + 1;
  }

  // At "\".
  void escape() {
    if (++m_i == m_n) {
      m_stopped = true;
      return;
    }
    const char c = m_p[m_i];
    switch (c) {
      case 'Q':  // literal text up to "\E" or the end
        for (std::size_t j = m_i + 1;;) {
          const std::size_t slash = find('\\', j);
          if (slash == m_n) {
            m_i = m_n;
            return;
          }
          if (slash + 1 == m_n) {
            m_stopped = true;
            return;
          }
          if (m_p[slash + 1] == 'E') {
            m_i = slash + 2;
            return;
          }
          j = slash + 1;
        }
      case 'p':
      case 'P':
        if (++m_i == m_n) {
          m_stopped = true;
        } else if (m_p[m_i] == '{') {
          movePast('}');
        } else {
          ++m_i;
        }
        return;
      case 'g':
      case 'k': backReference(); return;
      default:
        if (c >= '1' && c <= '9') {  // a back reference takes one digit
          ++m_i;
          return;
        }
        escapedCharacter();
    }
  }

  // After "\g" or "\k": "{name}", "<name>", "'name'", or a number read as the library reads one.
  void backReference() {
    if (++m_i == m_n) {
      m_stopped = true;
      return;
    }
    const char open = m_p[m_i];
    if (open == '{' || open == '<' || open == '\'' || open == 'z') {
      ++m_i;
      std::size_t j = m_i;
      if (open == '{') j = find('}', j);
      if (open == '<') j = find('>', j);
      if (open == '\'' || open == 'z') {
        while (j < m_n && m_p[j] != '\'' && m_p[j] != 'z') ++j;
      }
      if (j == m_n) {
        m_stopped = true;
      } else {
        m_i = j + 1;
      }
      return;
    }
    if (open == '-') ++m_i;
    std::intmax_t ignored;
    readNumber(m_i, m_n, 10, ignored);
  }

  // At the character after "\" of an escape that stands for one character, in or out of a
  // class: "\cX", "\x41", "\x{41}", "\0101", "\N{name}", or a single character.
  void escapedCharacter() {
    if (m_i == m_n) {
      m_stopped = true;
      return;
    }
    const char c = m_p[m_i];
    std::intmax_t ignored;
    switch (c) {
      case 'c':  // takes the next character, whatever it is
        if (m_i + 1 == m_n) {
          m_stopped = true;
        } else {
          m_i += 2;
        }
        return;
      case 'x':
        if (++m_i < m_n && m_p[m_i] == '{') {
          movePast('}');
        } else if (m_i == m_n || !readNumber(m_i, m_i + 2 < m_n ? m_i + 2 : m_n, 16, ignored)) {
          m_stopped = true;
        }
        return;
      case 'N':
        if (++m_i == m_n || m_p[m_i] != '{') {
          m_stopped = true;
        } else {
          movePast('}');
        }
        return;
      case '0': readNumber(m_i, m_i + 4 < m_n ? m_i + 4 : m_n, 8, ignored); return;
      default:
        if (c >= '1' && c <= '9') {  // no octal escape, and no back reference in a class
          m_stopped = true;
          return;
        }
        ++m_i;
    }
  }

  // At "{": true, past the "}", when it bounds a repeat ("{n}", "{n,}", "{n,m}"); false, past the
  // "{" alone, when the "{" is a literal character.
  bool repeatBounds() {
    bool refused = false;
    const std::size_t end = boundsEnd(m_i, refused);
    if (refused) {
      m_stopped = true;  // "{2,1}": refused
      return false;
    }
    m_i = end == std::string::npos ? m_i + 1 : end;
    return end != std::string::npos;
  }

  // Where the repeat bounds that start with the "{" at `at` end (past the "}"), or npos when that
  // "{" is a literal character. `refused` tells bounds the library refuses ("{2,1}").
  std::size_t boundsEnd(std::size_t at, bool& refused) const {
    std::size_t j = at + 1;
    std::intmax_t low = 0;
    std::intmax_t high = 0;
    skipSpaces(j);
    if (!(j < m_n && readNumber(j, m_n, 10, low) && low >= 0)) return std::string::npos;
    skipSpaces(j);
    if (j == m_n) return std::string::npos;
    high = low;
    if (m_p[j] == ',') {
      ++j;
      skipSpaces(j);
      if (j == m_n) return std::string::npos;
      if (!(readNumber(j, m_n, 10, high) && high >= 0)) {
        high = std::numeric_limits<std::intmax_t>::max();
      }
    }
    skipSpaces(j);
    if (j == m_n || m_p[j] != '}') return std::string::npos;
    refused = low > high;
    return j + 1;
  }

  // The end of the comment group at `j` (past its ")", or the end of the pattern), or npos when
  // none starts there.
  std::size_t commentEnd(std::size_t j) const {
    if (m_p.compare(j, 3, "(?#") != 0) return std::string::npos;
    const std::size_t close = find(')', j + 3);
    return close == m_n ? m_n : close + 1;
  }

  // After a repeat: a lazy "?", then a possessive "+". After a possessive repeat the library
  // skips the comment groups (and, in extended mode, blanks) that follow, refuses a repeat after
  // them, and never returns when anything else but "(" follows them: those comments are left
  // out. Things that match nothing and that its skip does not take ("\Q\E", an extended-mode
  // line comment) hide a repeat after them from that check, and the library then applies the
  // repeat to a wrong part of the pattern or crashes: those are left out too, so that the
  // library sees the repeat and refuses it.
  void afterRepeat() {
    if (m_extended) skipSpaces(m_i);
    if (m_i < m_n && m_p[m_i] == '?') ++m_i;
    if (m_i == m_n || m_p[m_i] != '+') return;
    std::size_t j = ++m_i;
    std::vector<std::pair<std::size_t, std::size_t> > skipped;  // by the library's own skip
    std::vector<std::pair<std::size_t, std::size_t> > empty;    // the rest that matches nothing
    for (;;) {
      if (m_extended) skipSpaces(j);
      if (j == m_n) break;
      std::size_t end = commentEnd(j);
      if (end != std::string::npos) {
        (empty.empty() ? skipped : empty).emplace_back(j, end);
      } else if (m_extended && m_p[j] == '#') {
        end = lineCommentEnd(j);
        empty.emplace_back(j, end);
      } else if (m_p.compare(j, 4, "\\Q\\E") == 0 ||
                 (j + 2 == m_n && m_p.compare(j, 2, "\\Q") == 0)) {
        end = j + 4 < m_n ? j + 4 : m_n;  // an empty quote, also one that the end closes
        empty.emplace_back(j, end);
      } else {
        break;
      }
      j = end;
    }
    bool repeat = false;
    if (j < m_n) {
      const char c = m_p[j];
      bool refused = false;
      repeat = c == '*' || c == '+' || c == '?' ||
               (c == '{' && (empty.empty() || boundsEnd(j, refused) != std::string::npos));
    }
    if (repeat) {
      // Refused by the library, once nothing it does not skip hides the repeat.
      m_removed.insert(m_removed.end(), empty.begin(), empty.end());
      m_stopped = true;
      return;
    }
    m_removed.insert(m_removed.end(), skipped.begin(), skipped.end());
    m_i = j;
  }

  // At "[": moves past the class.
  void characterClass() {
    const std::size_t base = ++m_i;
    std::size_t itemBase = base;
    while (m_i < m_n && !m_stopped) {
      const char c = m_p[m_i];
      if (c == '^' && m_i == base) {
        itemBase = ++m_i;
      } else if (c == ']' && m_i != itemBase) {
        ++m_i;
        return;
      } else if (c == '[') {
        if (innerClass()) return;
      } else {
        classItem();
      }
    }
    m_stopped = true;  // no "]"
  }

  // At a "[" inside a class: "[:name:]", "[=x=]", "[.x.]" or a literal "[". True when the class
  // ended with it ("[[:<:]]" and "[[:>:]]" are word boundaries).
  bool innerClass() {
    const std::size_t at = m_i;
    if (at + 1 == m_n) {
      m_stopped = true;
      return false;
    }
    const char kind = m_p[at + 1];
    if (kind != ':' && kind != '=') {
      classItem();  // a literal "[", or "[.x.]"
      return false;
    }
    // At least one character of name, then kind and "]".
    std::size_t close = at + 3 <= m_n ? find(kind, at + 3) : m_n;
    if (close == m_n || close + 1 == m_n || m_p[close + 1] != ']') {
      m_stopped = true;
      return false;
    }
    m_i = close + 2;
    const bool wordBoundary = kind == ':' && close == at + 3 &&
                              (m_p[at + 2] == '<' || m_p[at + 2] == '>') && m_i < m_n &&
                              m_p[m_i] == ']';
    if (wordBoundary) ++m_i;
    return wordBoundary;
  }

  // One member of a class, or a range of two.
  void classItem() {
    classCharacter();
    if (m_stopped || m_i == m_n || m_p[m_i] != '-') return;
    if (m_i + 1 < m_n && m_p[m_i + 1] != ']') {
      ++m_i;
      classCharacter();
    }
  }

  // One character of a class: an escape, "[.x.]", or itself.
  void classCharacter() {
    const char c = m_p[m_i];
    if (c == '\\') {
      ++m_i;
      escapedCharacter();
    } else if (c == '[' && m_i + 1 < m_n && m_p[m_i + 1] == '.') {
      const std::size_t close = m_i + 3 <= m_n ? find('.', m_i + 3) : m_n;
      if (close == m_n || close + 1 == m_n || m_p[close + 1] != ']') {
        m_stopped = true;
      } else {
        m_i = close + 2;
      }
    } else {
      ++m_i;
    }
  }

  const std::string& m_p;
  const std::size_t m_n;
  std::size_t m_i = 0;
  bool m_stopped = false;
  // The extended mode (?x) in force, and the one to restore at each open group's ")".
  bool m_extended = false;
  std::vector<bool> m_groups;
  // What to leave out, in pattern order: [first, past the last).
  std::vector<std::pair<std::size_t, std::size_t> > m_removed;
};

}  // namespace

std::string safePattern(const std::string& pattern) {
  // Nothing to leave out without a possessive "+" and a "(?#", a "\Q" or a line comment's "#".
  if (pattern.find('+') == std::string::npos || pattern.find_first_of("#Q") == std::string::npos) {
    return pattern;
  }
  return PatternReader(pattern).result();
}

boost::regex compileRegex(const std::string& pattern) { return boost::regex(safePattern(pattern)); }

}  // namespace ZYPH
