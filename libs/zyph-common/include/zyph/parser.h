// Extracts the capture groups of a regular expression's matches from a text.
// Failures: -1 from the loaders, false from the searches (an abandoned search logged); the one
// exception that leaves is the regular-expression library's regex_error for an invalid pattern.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace ZYPH {

// A text, and the capture groups of the matches that the last `match` found in it, walked match
// by match and group by group. A parser belongs to one thread at a time.
class Parser {
 public:
  // An empty text, no matches.
  Parser();
  explicit Parser(const std::string& text);

  const std::string& getText() const;
  // Replaces the text; the matches of an earlier `match` stay until the next one.
  void setText(const std::string& text);
  // Replaces the text with everything read from the stream, zero bytes included; the stream
  // stays open.
  void setText(FILE* stream);
  // Replaces the text with the file's content: 0, or -1 (text kept) when it cannot be read.
  int load(const std::string& path);
  // Replaces the text with the command's standard output: 0, or -1 (text kept) when the command
  // cannot be started. The command's exit status is not looked at.
  int execute(const std::string& command);

  // Finds the first match of `pattern`, or every match when `all` is true; true when there was
  // one. Each later search goes on where the previous match ended, knowing the text before it,
  // and takes an empty match only once. Makes the first match current. A search that the
  // regular-expression library abandons (too complex) gives false and no matches, logged at error
  // level. Throws the library's boost::regex_error for an invalid pattern, with no matches, and
  // nothing else.
  bool match(const std::string& pattern, bool all);
  // The number of matches that the last `match` found.
  std::size_t matches() const;
  // Makes the next match current; false (staying) when there is none.
  bool nextMatch();
  // The number of capture groups of the current match; 0 when there is none.
  std::size_t size() const;
  // The text of the current match's capture group numbered `index` + 1 (so `get(0)` is the
  // pattern's first group; the whole match is not kept); a group that took no part is empty.
  // Without a current match, or for an index not below `size()`, an empty text shared by all
  // parsers.
  const std::string& get(unsigned index) const;

 private:
  std::string m_text;
  std::vector<std::vector<std::string> > m_matches;
  std::uint32_t m_current;
};

}  // namespace ZYPH
