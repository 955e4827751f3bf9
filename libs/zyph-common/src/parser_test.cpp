#include "zyph/parser.h"

#include <gtest/gtest.h>
#include <boost/regex.hpp>

#include "log_capture.h"
#include "testing.h"
#include "zyph/log.h"

namespace {

using zyph_testing::TempDir;
using zyph_testing::writeFile;
using Groups = std::vector<std::string>;

// Every match of the parser's last search, walked the way callers walk them.
std::vector<Groups> walk(ZYPH::Parser& parser) {
  std::vector<Groups> found;
  // Without this return the loop would still run once and add an empty entry, so a failed search
  // would look like one match of a pattern without groups.
  if (parser.matches() == 0) return found;
  do {
    Groups groups;
    for (unsigned i = 0; i < parser.size(); ++i) groups.push_back(parser.get(i));
    found.push_back(groups);
  } while (parser.nextMatch());
  return found;
}

TEST(ParserTest, FirstOrEveryMatch) {
  ZYPH::Parser parser("a=1 b=2");
  EXPECT_TRUE(parser.match("(\\w)=(\\d)", false));
  EXPECT_EQ(1u, parser.matches());
  EXPECT_EQ((std::vector<Groups>{{"a", "1"}}), walk(parser));

  EXPECT_TRUE(parser.match("(\\w)=(\\d)", true));
  EXPECT_EQ(2u, parser.matches());
  EXPECT_EQ("a", parser.get(0));
  EXPECT_TRUE(parser.nextMatch());
  EXPECT_EQ("b", parser.get(0));
  EXPECT_EQ("2", parser.get(1));
  // With two matches the cursor is at 1 and cannot advance (1 + 1 >= 2); it stays there, so get
  // still reads from "b=2".
  EXPECT_FALSE(parser.nextMatch());
  EXPECT_EQ("b", parser.get(0));
  EXPECT_EQ("", parser.get(2));
  EXPECT_EQ("", parser.get(5));

  EXPECT_FALSE(parser.match("(x)", true));
  EXPECT_EQ(0u, parser.matches());
  EXPECT_EQ(0u, parser.size());
  EXPECT_EQ("", parser.get(0));
  EXPECT_FALSE(parser.nextMatch());
}

// Later searches still see the text before them, so "^(a)" finds only the first "a" of "aaa". "x*"
// over "abc" matches emptily at 0, 1, 2 and 3, hence four entries without groups. An optional
// group that took no part reads as "".
TEST(ParserTest, RepeatedSearch) {
  struct Case {
    const char* text;
    const char* pattern;
    std::vector<Groups> found;
  } cases[] = {
      {"a=1 b=2", "\\w=\\d", {{}, {}}},
      {"k=v k= k=w", "k=(\\w)?", {{"v"}, {""}, {"w"}}},
      {"aaa", "\\Aa", {{}}},
      {"aaa", "^(a)", {{"a"}}},
      {"one\ntwo", "^(\\w+)", {{"one"}, {"two"}}},
      {"ab cd", "\\b(\\w)", {{"a"}, {"c"}}},
      // Patterns that match the empty string: each empty match once, then on.
      {"abc", "x*", {{}, {}, {}, {}}},
      {"", "x*", {{}}},
      {"aXbX", "(X?)", {{""}, {"X"}, {""}, {"X"}, {""}}},
      {"a,,b", "([^,]*)", {{"a"}, {""}, {""}, {"b"}, {""}}},
      {"ab", "(?=(\\w))", {{"a"}, {"b"}}},
  };
  for (const Case& c : cases) {
    ZYPH::Parser parser(c.text);
    EXPECT_EQ(!c.found.empty(), parser.match(c.pattern, true)) << c.pattern;
    EXPECT_EQ(c.found, walk(parser)) << c.text << " ~ " << c.pattern;
  }
}

// The old matches are dropped before the pattern is compiled, so the exception cannot leave "b"
// readable.
TEST(ParserTest, InvalidPatternThrowsAfterClearing) {
  ZYPH::Parser parser("abc");
  ASSERT_TRUE(parser.match("(b)", true));
  EXPECT_THROW(parser.match("(b", true), boost::regex_error);
  EXPECT_EQ(0u, parser.matches());
  EXPECT_EQ("", parser.get(0));
}

TEST(ParserTest, CommentGroupsMatchNothing) {
  ZYPH::Parser parser("aab ab");
  ASSERT_TRUE(parser.match("(a++)(?#the a's)b", true));
  ASSERT_EQ(2u, parser.matches());
  EXPECT_EQ("aa", parser.get(0));
}

// In the first three patterns the empty comment right after the possessive repeat is cut out
// before compiling, and the repeated group keeps its last "a". The fourth has no "+", so
// safePattern passes it on unchanged.
TEST(ParserTest, PatternsTheLibraryAloneCannotFinishAnswer) {
  struct Case {
    const char* pattern;
    std::vector<Groups> found;
  } cases[] = {
      {"\\Q\\E(a)++(?#)b", {{"a"}, {"a"}}},
      {"(a)++(?#)b(?#", {{"a"}, {"a"}}},
      {"(?x) (a) ++ (?#) b", {{"a"}, {"a"}}},
      {"(\\x4(?#)1)", {}},
  };
  for (const Case& c : cases) {
    ZYPH::Parser parser("aab ab");
    EXPECT_EQ(!c.found.empty(), parser.match(c.pattern, true)) << c.pattern;
    EXPECT_EQ(c.found, walk(parser)) << c.pattern;
  }
  ZYPH::Parser parser("aa");
  // Dropping the empty quote turns this into "|a*+?", whose second repeat the library refuses with
  // an exception.
  EXPECT_THROW(parser.match("|a*+\\Q\\E?", true), boost::regex_error);
}

TEST(ParserTest, AbandonedSearchIsNoMatchAndLogged) {
  struct Case {
    std::string text;
    bool all;
  } cases[] = {
      {std::string(30, 'a'), false},
      // "ab" matches before the library gives up on the rest: that match must not stay either.
      {"ab " + std::string(30, 'a'), true},
  };
  for (const Case& c : cases) {
    zyph_testing::LogCapture log;
    ZYPH::Parser parser(c.text);
    ASSERT_TRUE(parser.match("(a)", true));
    bool matched = true;
    EXPECT_NO_THROW(matched = parser.match("(a*)*b", c.all)) << c.text;
    EXPECT_FALSE(matched) << c.text;
    EXPECT_EQ(0u, parser.matches()) << c.text;
    EXPECT_EQ("", parser.get(0)) << c.text;
    EXPECT_TRUE(log.logged(
        "[ERROR] Parser: regular expression search abandoned, taken as no match: " +
        std::string(boost::regex_error(boost::regex_constants::error_complexity).what()) +
        " pattern=(a*)*b"))
        << log.text();
  }
}

TEST(ParserTest, TextFromFilesStreamsAndCommands) {
  TempDir dir;
  const std::string content = std::string(5000, 'x') + "\nend\n" + std::string("\0zero", 5);
  writeFile(dir.file("text"), content);

  ZYPH::Parser parser("before");
  EXPECT_EQ(0, parser.load(dir.file("text")));
  EXPECT_EQ(content, parser.getText());

  parser.setText("before");
  ZYPH::zyph_log_set_level(ZYPH::LOG_DEBUG);
  testing::internal::CaptureStdout();
  EXPECT_EQ(-1, parser.load(dir.file("absent")));
  const std::string logged = testing::internal::GetCapturedStdout();
  ZYPH::zyph_log_set_level(ZYPH::LOG_WARNING);
  EXPECT_NE(std::string::npos,
            logged.find("[DEBUG] failed to read file " + dir.file("absent") + "\n"))
      << logged;
  EXPECT_EQ("before", parser.getText());

  FILE* stream = std::fopen(dir.file("text").c_str(), "r");
  ASSERT_NE(nullptr, stream);
  parser.setText(stream);
  EXPECT_EQ(content, parser.getText());
  EXPECT_EQ(0, std::fclose(stream));

  EXPECT_EQ(0, parser.execute("printf 'x=1\\n'; echo err >&2; exit 3"));
  EXPECT_EQ("x=1\n", parser.getText());
  EXPECT_EQ(0, parser.execute("/no/such/command 2>/dev/null"));
  EXPECT_EQ("", parser.getText());
}

}  // namespace
