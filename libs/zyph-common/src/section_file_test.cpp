#include "zyph/section_file.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "testing.h"

namespace {

using zyph_testing::readFile;
using zyph_testing::TempDir;
using zyph_testing::writeFile;

class SectionFileTest : public testing::Test {
 protected:
  // Starts from a new object, so no lines of an earlier case remain. A failed ASSERT_TRUE leaves
  // only this function; the calling test goes on.
  void load(const std::string& content) {
    writeFile(m_dir.file("ini"), content);
    m_file = ZYPH::SectionKeyValueFile('=', false);
    ASSERT_TRUE(m_file.load(m_dir.file("ini")));
  }
  // Also checks on each lookup that the count, the values and the positions agree, which holds
  // because both lists start empty.
  std::list<std::string> values(const std::string& section, const std::string& key) {
    std::list<std::string> found;
    std::list<std::list<std::string>::iterator> positions;
    const int count = m_file.get_section_key(section, key, found, positions);
    EXPECT_EQ(static_cast<int>(found.size()), count);
    EXPECT_EQ(found.size(), positions.size());
    return found;
  }
  std::string saved() {
    EXPECT_TRUE(m_file.save());
    return readFile(m_dir.file("ini"));
  }

  TempDir m_dir;
  ZYPH::SectionKeyValueFile m_file{'=', false};
};

using Values = std::list<std::string>;

TEST_F(SectionFileTest, LookupFollowsTheCurrentSection) {
  load(
      "host=a\n"
      "[main]\n"
      "host=b\n"
      "  [other]\n"
      "host = c\n"
      "[main]\n"
      "host=d\n"
      "[ spaced ]\n"
      "host=e\n"
      "[broken] # note\n"
      "host=f\n"
      "[]\n"
      "host=g\n"
      "[x\n"
      "[k=v\n");
  EXPECT_EQ((Values{"a", "g"}), values("", "host"));
  EXPECT_EQ((Values{"b", "d"}), values("main", "host"));
  EXPECT_EQ((Values{"c"}), values("other", "host"));
  EXPECT_EQ((Values{"e", "f"}), values(" spaced ", "host"));
  EXPECT_EQ(Values{}, values("spaced", "host"));
  EXPECT_EQ(Values{}, values("broken", "host"));
  EXPECT_EQ(Values{}, values("MAIN", "host"));
  EXPECT_EQ(Values{}, values("", "[k"));
}

TEST_F(SectionFileTest, GetReturnsTheCountAndPositions) {
  load("[s]\nk=1\nj=0\nk=2\n");
  // get_section_key appends to the list and returns its whole size: one earlier value plus two
  // found gives 3, while only two positions are added.
  std::list<std::string> found{"earlier"};
  std::list<std::list<std::string>::iterator> positions;
  EXPECT_EQ(3, m_file.get_section_key("s", "k", found, positions));
  ASSERT_EQ(2u, positions.size());
  EXPECT_EQ("k=1", *positions.front());
  EXPECT_EQ("k=2", *positions.back());
}

// With {"x", "y", "z"} and one existing line, x replaces that line, then y and z are each put
// directly under the header, which gives z, y, x. The empty section has no header line to insert
// under, so its new key gets a "[]" header at the end, although lines before the first header
// belong to it too.
TEST_F(SectionFileTest, SetRewritesInsertsAndErases) {
  struct Case {
    std::string before;
    std::string section;
    Values values;
    std::string after;
  } cases[] = {
      // Two blocks of one section: the first line is rewritten, the second erased.
      {"[main]\nhost=a\n[x]\n[main]\nhost=b\n", "main", {"n"}, "[main]\nhost=n\n[x]\n[main]\n"},
      // A missing key goes directly under the first header of its section.
      {"[main]\nname=a\n[main]\n", "main", {"1"}, "[main]\nhost=1\nname=a\n[main]\n"},
      // Surplus values each go right after the header, so they come out reversed.
      {"[s]\na=1\n", "s", {"x", "y"}, "[s]\nhost=y\nhost=x\na=1\n"},
      {"[s]\nhost=1\n", "s", {"x", "y", "z"}, "[s]\nhost=z\nhost=y\nhost=x\n"},
      // A missing section is appended with its header.
      {"[main]\na=1", "new", {"1"}, "[main]\na=1\n[new]\nhost=1\n"},
      {"[main]\n", "new", {"x", "y"}, "[main]\n[new]\nhost=y\nhost=x\n"},
      {"a=1\n[main]\n", "", {"1"}, "a=1\n[main]\n[]\nhost=1\n"},
      // A header with a trailing blank is none.
      {"[s] \nb=1\n", "s", {"1"}, "[s] \nb=1\n[s]\nhost=1\n"},
      // An empty list removes the key from the section only.
      {"host=0\n[s]\nhost=1\n", "s", {}, "host=0\n[s]\n"},
  };
  for (const Case& c : cases) {
    load(c.before);
    EXPECT_TRUE(m_file.set_section_key(c.section, "host", c.values));
    EXPECT_EQ(c.after, saved()) << c.before;
  }
}

// A CRLF file finds its headers and keys, and keeps its line ends when written; new lines get
// the file's line end.
TEST_F(SectionFileTest, CrlfLineEnds) {
  load("host=0\r\n[main]\r\nhost=a\r\n  [other] \r\nhost=b\r\n[other]\r\nhost = c \r\n\r\n");
  EXPECT_EQ((Values{"0"}), values("", "host"));
  EXPECT_EQ((Values{"a", "b"}), values("main", "host"));
  EXPECT_EQ((Values{"c "}), values("other", "host"));

  struct Case {
    std::string before;
    std::string section;
    Values values;
    std::string after;
  } cases[] = {
      {"[main]\r\nhost=a\r\n", "main", {"x"}, "[main]\r\nhost=x\r\n"},
      {"[main]\r\nname=a\r\n", "main", {"1", "2"}, "[main]\r\nhost=2\r\nhost=1\r\nname=a\r\n"},
      {"[main]\r\nname=a\r\n", "new", {"1"}, "[main]\r\nname=a\r\n[new]\r\nhost=1\r\n"},
      {"[main]\r\nhost=a\r\n[main]\r\nhost=b\r\n", "main", {"x"}, "[main]\r\nhost=x\r\n[main]\r\n"},
      // Each rewritten line keeps its own end; new ones follow the first line.
      {"[main]\r\nhost=a\nhost=b\r\n",
       "main",
       {"x", "y", "z"},
       "[main]\r\nhost=z\r\nhost=x\nhost=y\r\n"},
      {"[main]\nhost=a\r\n", "main", {"x", "y"}, "[main]\nhost=y\nhost=x\r\n"},
  };
  for (const Case& c : cases) {
    load(c.before);
    EXPECT_TRUE(m_file.set_section_key(c.section, "host", c.values));
    EXPECT_EQ(c.after, saved()) << c.before;
  }

  // Where the carriage return is the separator, it ends no line.
  writeFile(m_dir.file("ini"), "[main]\nk\r\n");
  ZYPH::SectionKeyValueFile file('\r', false);
  ASSERT_TRUE(file.load(m_dir.file("ini")));
  std::list<std::string> found;
  std::list<std::list<std::string>::iterator> positions;
  EXPECT_EQ(1, file.get_section_key("main", "k", found, positions));
  EXPECT_EQ(Values{""}, found);
}

// The section is checked first, then the key and values, all before a line is touched, so a
// refusal leaves the content as it was. The last case is refused even with an empty list, which
// would write no value. The expected texts of the section cases stop before the line break that
// the message repeats.
TEST_F(SectionFileTest, SetRefusesWhatWouldBreakALine) {
  const std::string content = "[main]\nhost=a\n";
  struct Case {
    std::string section;
    std::string key;
    Values values;
    std::string logged;
  } cases[] = {
      {"main", "host", {"x\n[other]"}, "Refused value with a line break: key=host"},
      {"main", "host", {"x\r"}, "Refused value with a line break: key=host"},
      {"main", "a=b", {"1"}, "Refused key with a line break or the separator \"=\": key=a=b"},
      {"new]\n[main", "host", {"1"}, "Refused section with a line break: section=new]"},
      {"new\r", "host", {}, "Refused section with a line break: section=new"},
  };
  for (const Case& c : cases) {
    load(content);
    zyph_testing::LogCapture capture;
    EXPECT_FALSE(m_file.set_section_key(c.section, c.key, c.values)) << c.key;
    EXPECT_EQ(content, saved()) << c.key;
    EXPECT_NE(std::string::npos, capture.text().find("[ERROR] " + c.logged)) << capture.text();
    EXPECT_NE(std::string::npos, capture.text().find(" file=" + m_dir.file("ini") + "\n"))
        << capture.text();
  }
}

// The key is written under a new "[]" header at the end, and the lookup reads that header as the
// empty section again.
TEST_F(SectionFileTest, NewKeyOfTheEmptySectionIsFoundAgain) {
  load("[main]\nhost=a\n");
  ASSERT_TRUE(m_file.set_section_key("", "port", "80"));
  EXPECT_EQ((Values{"80"}), values("", "port"));
  EXPECT_EQ((Values{"a"}), values("main", "host"));
}

// Only the key's lines are erased, so "[s]" stays although nothing is left in it. The second
// removal finds no line and gives false, as an absent section does.
TEST_F(SectionFileTest, RemoveKeepsTheHeader) {
  load("[s]\nhost=1\n[t]\nhost=2\n");
  EXPECT_TRUE(m_file.remove_section_key("s", "host"));
  EXPECT_FALSE(m_file.remove_section_key("s", "host"));
  EXPECT_FALSE(m_file.remove_section_key("absent", "host"));
  EXPECT_EQ("[s]\n[t]\nhost=2\n", saved());
}

}  // namespace
