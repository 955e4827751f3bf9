// Regular expressions through ZYPH::Util::match and ZYPH::Parser: they answer (the fuzzer's time
// limit catches one that does not); the only exception that leaves them is boost::regex_error,
// both throw it for the same patterns, and a pattern they take does compile; a match that the
// library abandons as too complex is no match; every match found is made of the text's own
// pieces, has the same groups, and can be walked to its end. And the pattern means what the
// library makes of it: without a "+" (so without a possessive repeat) the library is handed the
// pattern itself; and where a pattern holds nothing that can hide a comment or a "+" from a plain
// reading (no escape, class, brace, extended mode, or name in a group's opening), it means what
// it means with the comments after each "+" left out (unless a repeat follows them): whether it
// compiles, its groups, and what it matches.
//
// The target compiles a pattern itself only where the library can: on some patterns (a
// possessive repeat followed by a comment and more pattern, such as "a++(?#)b") the compiler of
// Boost.Regex 1.74 never returns, on others ("|a*+\Q\E?") it crashes.
//
// Input: pattern [%% text].
#include <stdio.h>

#include <boost/regex.hpp>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "regex.h"  // the library's own, reached from its source folder
#include "zyph/parser.h"
#include "zyph/util.h"

namespace {

enum class Outcome { kNoMatch, kMatch, kInvalid };

// Whether the whole text matches, asked of the library itself: a match it abandons is no match.
bool matchesWhole(const boost::regex& expression, const std::string& text) {
  try {
    return boost::regex_match(text, expression);
  } catch (const std::runtime_error&) {
    return false;
  }
}

// Util::match's outcome; any exception but boost::regex_error breaks its promise.
Outcome utilMatch(const std::string& pattern, const std::string& text) {
  try {
    return ZYPH::Util::match(pattern, text) ? Outcome::kMatch : Outcome::kNoMatch;
  } catch (const boost::regex_error&) {
    return Outcome::kInvalid;
  } catch (const std::exception& error) {
    FUZZ_CHECK(false, std::string("Util::match let another exception out: ") + error.what());
  }
  return Outcome::kInvalid;
}

// Runs Parser::match; false when it threw boost::regex_error.
bool parse(ZYPH::Parser& parser, const std::string& pattern, bool all, bool& result) {
  try {
    result = parser.match(pattern, all);
    return true;
  } catch (const boost::regex_error&) {
    FUZZ_CHECK(parser.matches() == 0, "a refused pattern left matches behind");
    return false;
  } catch (const std::exception& error) {
    FUZZ_CHECK(false, std::string("Parser::match let another exception out: ") + error.what());
  }
  return false;
}

// The groups of every match, walking them with nextMatch.
std::vector<std::vector<std::string>> walk(ZYPH::Parser& parser, const std::string& text) {
  std::vector<std::vector<std::string>> matches;
  if (parser.matches() == 0) {
    FUZZ_CHECK(parser.size() == 0 && parser.get(0).empty(), "no match, yet groups");
    return matches;
  }
  do {
    std::vector<std::string> groups;
    for (unsigned i = 0; i < parser.size(); ++i) {
      groups.push_back(parser.get(i));
      FUZZ_CHECK(text.find(groups.back()) != std::string::npos, "a group is not part of the text");
    }
    FUZZ_CHECK(parser.get(static_cast<unsigned>(parser.size())).empty(), "a group past the end");
    matches.push_back(groups);
    FUZZ_CHECK(matches.size() <= parser.matches(), "nextMatch walks past the last match");
  } while (parser.nextMatch());
  FUZZ_CHECK(matches.size() == parser.matches(), "nextMatch stops before the last match");
  FUZZ_CHECK(!parser.nextMatch() && parser.size() == matches.back().size(),
             "nextMatch moved past the last match");
  for (const auto& groups : matches) {
    FUZZ_CHECK(groups.size() == matches.front().size(), "matches differ in their number of groups");
  }
  return matches;
}

// The parser after its single search for the pattern, which found a match when `foundFirst`.
void checkParser(ZYPH::Parser& parser, const std::string& pattern, const std::string& text,
                 bool foundFirst) {
  FUZZ_CHECK(foundFirst == (parser.matches() == 1) && parser.matches() <= 1,
             "a single search gives one match or none");
  const std::vector<std::vector<std::string>> first = walk(parser, text);

  bool foundAll = false;
  FUZZ_CHECK(parse(parser, pattern, true, foundAll), "the pattern was taken only once");
  FUZZ_CHECK(foundAll == (parser.matches() > 0), "the result is not whether there were matches");
  // Each match either takes at least one character or is the one empty match at its place.
  FUZZ_CHECK(parser.matches() <= 2 * text.size() + 1, "more matches than the text can hold");
  const std::vector<std::vector<std::string>> all = walk(parser, text);
  if (!all.empty()) {
    FUZZ_CHECK(!first.empty() && first.front() == all.front(),
               "the first of all matches is not the single search's match");
  }
}

// True when nothing in `pattern` can hide a comment or a "+" from a plain reading.
bool plainlyReadable(const std::string& pattern) {
  if (pattern.find_first_of("\\[{x") != std::string::npos) return false;
  for (std::size_t at = pattern.find("(?"); at != std::string::npos;
       at = pattern.find("(?", at + 1)) {
    const char next = at + 2 < pattern.size() ? pattern[at + 2] : '\0';
    if (std::string("'z&P(+-").find(next) != std::string::npos) return false;
    if (next == '<' &&
        (at + 3 >= pattern.size() || (pattern[at + 3] != '=' && pattern[at + 3] != '!'))) {
      return false;
    }
  }
  return true;
}

// The pattern without the runs of comments that follow a "+", except where a repeat follows them.
std::string withoutCommentsAfterPlus(const std::string& pattern) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern.compare(i, 3, "(?#") != 0) {
      out += pattern[i++];
      continue;
    }
    const bool afterPlus = !out.empty() && out.back() == '+';
    std::size_t end = i;
    while (pattern.compare(end, 3, "(?#") == 0) {
      const std::size_t close = pattern.find(')', end + 3);
      end = close == std::string::npos ? pattern.size() : close + 1;
    }
    const bool repeatNext =
        end < pattern.size() && std::string("*+?{").find(pattern[end]) != std::string::npos;
    if (!afterPlus || repeatNext) out.append(pattern, i, end - i);
    i = end;
  }
  return out;
}

// What a compiled pattern makes of a text: its groups, the whole match, the first match found
// with its groups, or "abandoned".
std::string reading(const boost::regex& expression, const std::string& text) {
  try {
    std::string result = std::to_string(expression.mark_count()) + ":";
    result += boost::regex_match(text, expression) ? "whole " : "part ";
    boost::smatch found;
    if (!boost::regex_search(text, found, expression)) return result + "none";
    for (std::size_t group = 0; group < found.size(); ++group) {
      result += found[group].matched ? std::to_string(found.position(group)) + "+" +
                                           std::to_string(found.length(group)) + " "
                                     : "- ";
    }
    return result;
  } catch (const std::runtime_error&) {
    return "abandoned";
  }
}

// reading() of the compiled pattern, or "invalid".
template <class Compile>
std::string readingOf(Compile compile, const std::string& text) {
  try {
    return reading(compile(), text);
  } catch (const boost::regex_error&) {
    return "invalid";
  }
}

// The interface reads a pattern as the library does where the library can read it alone (without
// a "+" there is no possessive repeat): it hands the library the pattern itself. Where the
// pattern reads plainly and holds a comment, the interface reads it as the library reads it
// without the comments after a "+".
void checkMeaning(const std::string& pattern, const std::string& text) {
  if (pattern.find('+') == std::string::npos) {
    std::string handed = "invalid";
    try {
      handed = ZYPH::compileRegex(pattern).str();
    } catch (const boost::regex_error&) {
    }
    std::string library = pattern;
    try {
      boost::regex expression(pattern);
    } catch (const boost::regex_error&) {
      library = "invalid";
    }
    FUZZ_CHECK(handed == library, "the library is not handed the pattern itself");
  }
  if (plainlyReadable(pattern) && pattern.find("(?#") != std::string::npos) {
    const std::string ours = readingOf([&] { return ZYPH::compileRegex(pattern); }, text);
    const std::string plain =
        readingOf([&] { return boost::regex(withoutCommentsAfterPlus(pattern)); }, text);
    // The library's budget for a search grows with the length of the pattern's text, so the
    // shorter one may be abandoned where the longer one is not.
    if (ours == "abandoned" || plain == "abandoned") return;
    FUZZ_CHECK(ours == plain, "the pattern does not mean what it means without its comments: " +
                                  ours + " against " + plain);
  }
}

// The stream form reads every byte, zero bytes included.
void checkStreamText(const std::string& text) {
  if (text.empty()) return;
  std::vector<char> buffer(text.begin(), text.end());
  FILE* stream = fmemopen(buffer.data(), buffer.size(), "r");
  if (stream == nullptr) return;
  ZYPH::Parser parser("earlier");
  parser.setText(stream);
  fclose(stream);
  FUZZ_CHECK(parser.getText() == text, "setText(FILE*) does not read the stream whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (zyph_fuzz::quietLogs(), true);
  (void)quiet;
  const std::vector<std::string> parts = zyph_fuzz::pieces(data, size, 2);
  const std::string& pattern = parts[0];
  const std::string text = parts.size() > 1 ? parts[1] : std::string();

  const Outcome outcome = utilMatch(pattern, text);
  ZYPH::Parser parser(text);
  bool foundFirst = false;
  const bool parsed = parse(parser, pattern, false, foundFirst);
  FUZZ_CHECK(parsed == (outcome != Outcome::kInvalid),
             "Util::match and Parser::match disagree on whether the pattern is valid");
  if (parsed) {
    boost::regex expression;
    try {
      expression = ZYPH::compileRegex(pattern);
    } catch (const boost::regex_error&) {
      FUZZ_CHECK(false, "a pattern that does not compile was taken");
    }
    FUZZ_CHECK((outcome == Outcome::kMatch) == matchesWhole(expression, text),
               "Util::match is not the whole-text match");
    checkParser(parser, pattern, text, foundFirst);
  }
  checkMeaning(pattern, text);
  checkStreamText(text);
  return 0;
}
