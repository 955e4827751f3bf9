/*
 * Exercises Util's case conversion, its regular expression matching and its reading and editing of
 * key=value files. Patterns are checked at two levels: match by the answer it gives, and
 * safePattern by the exact text it passes on to the regex library. Most tests run a table of cases
 * through one loop and print the failing input. The file tests each work in a temporary directory
 * of their own, and those about failures also read the captured log.
 */
#include "zyph/util.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <boost/regex.hpp>

#include "log_capture.h"
#include "regex.h"
#include "testing.h"

namespace {

using zyph_testing::readFile;
using zyph_testing::TempDir;
using zyph_testing::writeFile;

// The text mixes ASCII with multi-byte UTF-8 letters. In "Grüße" only G, r and e may change, and
// the bytes C3 84, a capital letter, must survive lowering.
TEST(UtilTest, CaseConversionChangesOnlyAsciiLetters) {
  const std::string text = "Grüße, ZONE_1 \xC3\x84";
  EXPECT_EQ("grüße, zone_1 \xC3\x84", ZYPH::Util::tolowerString(text));
  EXPECT_EQ("GRüßE, ZONE_1 \xC3\x84", ZYPH::Util::toupperString(text));
  EXPECT_EQ("Grüße, ZONE_1 \xC3\x84", text);
  EXPECT_EQ("", ZYPH::Util::toupperString(""));
}

// A pattern that fits only the start or the end of the text does not count. With "a|ab" on "ab",
// the first alternative covers one character only, so the matcher has to go on to the second.
TEST(UtilTest, MatchCoversTheWholeText) {
  struct Case {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {"[A-Za-z]+(/[A-Za-z_]+)*", "Europe/Berlin", true},
      {"[A-Za-z]+", "Europe/Berlin", false},
      {"Berlin", "Europe/Berlin", false},
      {"Europe", "Europe/Berlin", false},
      {"", "", true},
      {"", "x", false},
      {"a|ab", "ab", true},
      {"abc", "ABC", false},
      {"\\d{2}", "42", true},
      // Comment groups match nothing, also after a possessive repeat (which the regex library
      // alone never finishes compiling); "(?#" inside a class or escaped is no comment.
      {"a++(?#note)b", "aab", true},
      {"a?+(?#)b", "b", true},
      {"(?#lead)x", "x", true},
      {"[(?#)]+", "(?#)", true},
      {"[]a(?#)]+", "](?#)", true},
      {"[[:alpha:](?#)]+", "a(?#)", true},
      {"\\(?#x", "(#x", true},
      {"\\(?#x", "#x", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.matches, ZYPH::Util::match(c.pattern, c.text)) << c.pattern << " ~ " << c.text;
  }
  // A malformed pattern throws, so callers can tell it from a text that does not match.
  EXPECT_THROW(ZYPH::Util::match("(unclosed", "x"), boost::regex_error);
}

// Patterns on which the regex library alone never returns or crashes: they answer, with the
// meaning the library gives them everywhere else.
TEST(UtilTest, MatchAnswersWhereTheLibraryAloneWouldNot) {
  // kInvalid stands for a pattern refused with boost::regex_error.
  enum Outcome { kNo, kYes, kInvalid };
  struct Case {
    const char* pattern;
    std::string text;
    Outcome outcome;
  } cases[] = {
      // A comment after a possessive repeat, behind "\Q...\E" or before an unfinished one.
      {"\\Q\\Ea++(?#)b", "aab", kYes},
      {"\\Qx\\Ea++(?#)b", "xab", kYes},
      {"a++(?#)b(?#", "aab", kYes},
      {"a++(?#)b(?#", "aa", kNo},
      {"a++(?#x)(?#y)b", "ab", kYes},
      {"a*?+(?#)b", "b", kYes},
      {"a{2}+(?#)b", "aab", kYes},
      {"(?x) a++ (?#) b", "aab", kYes},
      {"(?x)a* + (?#)\n#c\nb", "aab", kYes},
      // Comments keep the tokens around them apart.
      {"\\x4(?#)1", std::string("\x04") + "1", kYes},
      {"\\x4(?#)1", "A", kNo},
      {"a{1(?#)}", "a{1}", kYes},
      {"a{1(?#)}", "a", kNo},
      {"\\x(?#)41", "A", kInvalid},
      // A repeat after a comment applies to what came before it.
      {"a(?#)*", "aaa", kYes},
      {"a++(?#)*", "aa", kInvalid},
      // What looks like a comment but is none.
      {"[a++(?#)b]+", "(?#)", kYes},
      {"\\Qa++(?#)b\\E", "a++(?#)b", kYes},
      {"(?x)a # a++(?#)b\n", "a", kYes},
      // A repeat after a possessive repeat is refused, also behind what matches nothing.
      {"a*+?", "a", kInvalid},
      {"|a*+\\Q\\E?", "", kInvalid},
      {"x(b)a*+\\Q\\E{2}", "xbaba", kInvalid},
      {"(?x)b|a*+#c\n?", "a", kInvalid},
      {"a*+\\Q\\E{x", "aa{x", kYes},
  };
  for (const Case& c : cases) {
    // Stays kInvalid when match throws, since the assignment is then never reached.
    Outcome outcome = kInvalid;
    try {
      outcome = ZYPH::Util::match(c.pattern, c.text) ? kYes : kNo;
    } catch (const boost::regex_error&) {
    }
    EXPECT_EQ(c.outcome, outcome) << c.pattern << " ~ " << c.text;
  }
}

// What the library is handed: the pattern itself but for what it cannot take.
TEST(UtilTest, SafePatternLeavesOutOnlyWhatTheLibraryCannotTake) {
  // A comment is dropped only where it follows a possessive repeat. Without (?x) a space is a
  // literal and ends that stretch, so in "a++(?#x) (?#y)b" the second comment stays; with (?x) the
  // space means nothing and both go. In "\++" the first plus is escaped, which leaves an ordinary
  // repeat and an untouched pattern. The comment in "a++(?#)*" also stays, and match must refuse
  // that pattern.
  struct Case {
    const char* pattern;
    const char* handed;
  } cases[] = {
      {"\\Q\\Ea++(?#)b", "\\Q\\Ea++b"},
      {"a++(?#x)(?#y)b(?#", "a++b(?#"},
      {"a++(?#x) (?#y)b", "a++ (?#y)b"},
      {"(?x)a++ (?#) (?#)b", "(?x)a++  b"},
      {"a++(?#unfinished", "a++"},
      {"|a*+\\Q\\E(?#)?", "|a*+?"},
      {"a++(?#)*", "a++(?#)*"},
      {"a+(?#)b", "a+(?#)b"},
      {"a(?#)*", "a(?#)*"},
      {"\\x4(?#)1", "\\x4(?#)1"},
      {"[a++(?#)b]", "[a++(?#)b]"},
      {"\\++(?#)b", "\\++(?#)b"},
      {"\\x+1+(?#)b", "\\x+1+(?#)b"},
      {"\\c++(?#)b", "\\c++(?#)b"},
      {"(?x:a)++(?#)b", "(?x:a)++b"},
      {"(?x:a++) (?#)b", "(?x:a++) (?#)b"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.handed, ZYPH::safePattern(c.pattern)) << c.pattern;
}

// Nested repeats can split thirty letters in a vast number of ways, and with no b in the text none
// succeeds, so the library gives up with an exception. match must turn that into false and log the
// pattern.
TEST(UtilTest, AbandonedMatchIsNoMatchAndLogged) {
  zyph_testing::LogCapture log;
  // Starts as true, so the false below must come from match itself.
  bool matched = true;
  EXPECT_NO_THROW(matched = ZYPH::Util::match("(a*)*b", std::string(30, 'a')));
  EXPECT_FALSE(matched);
  EXPECT_NE(std::string::npos,
            log.text().find(
                "[ERROR] Regular expression match abandoned, taken as no match: The complexity"))
      << log.text();
  EXPECT_NE(std::string::npos, log.text().find(" pattern=(a*)*b\n")) << log.text();
  // The same pattern over a text it can decide still answers.
  EXPECT_TRUE(ZYPH::Util::match("(a*)*b", "aab"));
}

// The last line with the key wins. From "  K  =  last  " the blanks around the key and before the
// value are dropped, while those after the value are kept. Indented comment lines and lines
// without a separator are skipped, and keys are case-sensitive.
TEST(UtilTest, GetKeyValueFile) {
  TempDir dir;
  const std::string path = dir.file("kv");
  // The final line has no newline and must still be read. Its quotes and the "# c" belong to the
  // value, because a comment is recognised only at the start of a line.
  writeFile(path,
            "# K=comment\n"
            "  ; K=comment\n"
            "K=first\n"
            "other=x\n"
            "  K  =  last  \n"
            "no separator K\n"
            "=empty key\n"
            "crlf=value\r\n"
            "quoted=\"a b\" # c");
  struct Case {
    const char* key;
    bool found;
    const char* value;
  } cases[] = {
      {"K", true, "last  "},
      {"other", true, "x"},
      {"", true, "empty key"},
      {"crlf", true, "value\r"},
      {"quoted", true, "\"a b\" # c"},
      {"k", false, "untouched"},
      {"no separator K", false, "untouched"},
  };
  for (const Case& c : cases) {
    // Set afresh for each case to show that a miss leaves the caller's string alone.
    std::string value = "untouched";
    EXPECT_EQ(c.found, ZYPH::Util::get_keyvalue_file(path, c.key, value)) << c.key;
    EXPECT_EQ(c.value, value) << c.key;
  }
  std::string value = "untouched";
  EXPECT_FALSE(ZYPH::Util::get_keyvalue_file(dir.file("absent"), "K", value));
  EXPECT_EQ("untouched", value);
}

TEST(UtilTest, GetKeyValueFileReadsLongLinesWhole) {
  TempDir dir;
  const std::string path = dir.file("kv");
  // The tail of a long line would look like a line of its own to a reader of pieces.
  writeFile(path, "long=" + std::string(5000, 'x') + "K=wrong\nK=right\n" +
                      "tail=" + std::string(4090, 'y') + "K=wrong");
  std::string value;
  EXPECT_TRUE(ZYPH::Util::get_keyvalue_file(path, "K", value));
  EXPECT_EQ("right", value);
  EXPECT_TRUE(ZYPH::Util::get_keyvalue_file(path, "long", value));
  EXPECT_EQ(std::string(5000, 'x') + "K=wrong", value);
}

// The first line with the key is replaced in place and later ones are removed, so three K lines
// become one. Without such a line the entry is appended, after ending an unfinished last line.
// Comments, blank lines and "K value", which has no separator, stay as they are. The replaced line
// ends in a plain newline even where its neighbours use "\r\n".
TEST(UtilTest, SetKeyValueFileRewrites) {
  const std::string longLine = "long=" + std::string(8191, 'z');
  struct Case {
    std::string before;
    std::string after;
  } cases[] = {
      {"", "K=v\n"},
      {"a=1", "a=1\nK=v\n"},
      {"# K=1\n; K=2\n\n  \nK value\n", "# K=1\n; K=2\n\n  \nK value\nK=v\n"},
      {"a=1\n  K = old \nb=2\nK=x\nK=y\n", "a=1\nK=v\nb=2\n"},
      {"K=old\r\nb=2\r\n", "K=v\nb=2\r\n"},
      {longLine + "\nK=old\n" + longLine, longLine + "\nK=v\n" + longLine + "\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.file("kv");
    writeFile(path, c.before);
    EXPECT_TRUE(ZYPH::Util::set_keyvalue_file(path, "K", "v"));
    // Shortens the failure text, since some cases hold lines of more than 8000 characters.
    EXPECT_EQ(c.after, readFile(path)) << c.before.substr(0, 40);
  }
}

TEST(UtilTest, SetKeyValueFileCreatesAMissingFile) {
  TempDir dir;
  EXPECT_TRUE(ZYPH::Util::set_keyvalue_file(dir.file("new"), "K", "v"));
  EXPECT_EQ("K=v\n", readFile(dir.file("new")));
}

TEST(UtilTest, SetKeyValueFileLeavesAFileWithTheValueAlone) {
  TempDir dir;
  const std::string path = dir.file("kv");
  // The second line already holds the value: nothing is written, not even the first line's change.
  const std::string content = "K=old\n  K =  v\nb = 2";
  writeFile(path, content);
  // An old time makes a rewrite visible even if it would produce the same bytes.
  zyph_testing::setModificationTime(path, 1000000000);
  EXPECT_TRUE(ZYPH::Util::set_keyvalue_file(path, "K", "v"));
  EXPECT_EQ(content, readFile(path));
  struct stat info;
  ASSERT_EQ(0, stat(path.c_str(), &info));
  EXPECT_EQ(1000000000, info.st_mtime);
}

// A line break in a key or value would add a line of its own, here a forged INJECTED entry. A key
// holding the separator would be read back differently: "a=INJECTED" with value 1 gives the line
// "a=INJECTED=1", whose key is a.
TEST(UtilTest, SetKeyValueFileRefusesWhatWouldBreakALine) {
  TempDir dir;
  const std::string path = dir.file("kv");
  const std::string content = "a=1\nb=old\n";
  struct Case {
    const char* key;
    const char* value;
    const char* logged;
  } cases[] = {
      {"b", "new\nINJECTED=1", "Refused value with a line break: key=b file="},
      {"b", "new\r", "Refused value with a line break: key=b file="},
      {"a=INJECTED", "1",
       "Refused key with a line break or the separator \"=\": key=a=INJECTED file="},
      {"INJECTED=1\nb", "x",
       "Refused key with a line break or the separator \"=\": key=INJECTED=1"},
  };
  for (const Case& c : cases) {
    // Restores the file, so one case cannot affect the next.
    writeFile(path, content);
    zyph_testing::LogCapture capture;
    EXPECT_FALSE(ZYPH::Util::set_keyvalue_file(path, c.key, c.value)) << c.key;
    EXPECT_EQ(content, readFile(path)) << c.key;
    EXPECT_NE(std::string::npos, capture.text().find(std::string("[ERROR] ") + c.logged))
        << capture.text();
    EXPECT_NE(std::string::npos, capture.text().find(path + "\n")) << capture.text();
  }
  // The refusal comes before the file is opened for writing: no new file or leftover may appear
  // beside kv.
  EXPECT_FALSE(ZYPH::Util::set_keyvalue_file(dir.file("absent"), "b", "x\ny"));
  EXPECT_EQ((std::set<std::string>{"kv"}), zyph_testing::folderEntries(dir.path()));
}

// The parent directory does not exist, so the file cannot be created, unlike a file merely absent
// from an existing directory.
TEST(UtilTest, SetKeyValueFileReportsAFailedWrite) {
  TempDir dir;
  const std::string path = dir.file("missing/kv");
  zyph_testing::LogCapture capture;
  EXPECT_FALSE(ZYPH::Util::set_keyvalue_file(path, "K", "v"));
  const std::string err = capture.text();
  EXPECT_NE(std::string::npos, err.find("[ERROR] Failed to write file " + path + "\n")) << err;
}

}  // namespace
