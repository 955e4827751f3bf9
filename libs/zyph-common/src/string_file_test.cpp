#include "zyph/string_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "log_capture.h"
#include "testing.h"
#include "zyph/log.h"

namespace {

using zyph_testing::readFile;
using zyph_testing::TempDir;
using zyph_testing::writeFile;

// Loads a file of the given content and saves it back to the same path.
std::string loadAndSave(const std::string& content) {
  TempDir dir;
  const std::string path = dir.file("f");
  writeFile(path, content);
  ZYPH::StringFile file;
  EXPECT_TRUE(file.load(path));
  EXPECT_TRUE(file.save());
  return readFile(path);
}

TEST(StringFileTest, LoadAndSaveKeepTheLines) {
  const std::string longLine(10000, 'x');
  struct Case {
    std::string before;
    std::string after;
  } cases[] = {
      {"", ""},
      {"\n", "\n"},
      {"a\nb\n", "a\nb\n"},
      {"a\nb", "a\nb\n"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"\n\nx\n\n", "\n\nx\n\n"},
      {std::string("nul\0byte\n", 9), std::string("nul\0byte\n", 9)},
      {longLine.substr(0, 4095) + "\n" + longLine.substr(0, 4094) + "\nend",
       longLine.substr(0, 4095) + "\n" + longLine.substr(0, 4094) + "\nend\n"},
      {longLine + "\n" + longLine, longLine + "\n" + longLine + "\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.after, loadAndSave(c.before)) << c.before.substr(0, 40);
}

TEST(StringFileTest, MissingFileLoadsEmptyAndSaveCreatesIt) {
  TempDir dir;
  const std::string path = dir.file("absent");
  ZYPH::StringFile file;
  EXPECT_FALSE(file.load(path));
  EXPECT_TRUE(file.save());
  EXPECT_EQ("", readFile(path));
  // An empty text alone need not prove that the file exists, so its presence is checked
  // separately.
  struct stat info;
  EXPECT_EQ(0, stat(path.c_str(), &info));
}

TEST(StringFileTest, SaveToAnotherPathKeepsTheLoadedPath) {
  TempDir dir;
  writeFile(dir.file("a"), "one\n");
  ZYPH::StringFile file;
  ASSERT_TRUE(file.load(dir.file("a")));
  ASSERT_TRUE(file.save(dir.file("b")));
  // Changing the file on disk after loading shows two things: save() goes back to "a" although "b"
  // was saved last, and it writes the lines in memory without rereading them.
  writeFile(dir.file("a"), "changed\n");
  ASSERT_TRUE(file.save());
  EXPECT_EQ("one\n", readFile(dir.file("a")));
  EXPECT_EQ("one\n", readFile(dir.file("b")));
}

TEST(StringFileTest, FailedSaveIsReportedAndLogged) {
  TempDir dir;
  writeFile(dir.file("f"), "line\n");
  ZYPH::StringFile file;
  ASSERT_TRUE(file.load(dir.file("f")));
  // Three ways to fail: a parent directory that does not exist, a Linux device that opens but
  // reports no space when written, and an empty path.
  const std::string paths[] = {dir.file("missing/f"), "/dev/full", ""};
  for (const std::string& path : paths) {
    zyph_testing::LogCapture capture;
    EXPECT_FALSE(file.save(path)) << path;
    const std::string err = capture.text();
    EXPECT_NE(std::string::npos, err.find("[ERROR] Failed to write file " + path + "\n")) << err;
  }
  // A failed save elsewhere must leave the loaded file alone.
  EXPECT_EQ("line\n", readFile(dir.file("f")));
}

// A key/value file loaded from `content`, edited, and saved back.
class KeyValueFileTest : public testing::Test {
 protected:
  void load(const std::string& content, char separator = '=', bool skipRepeated = false) {
    writeFile(m_dir.file("kv"), content);
    // A new object replaces the old one because the separator rules are set at construction; this
    // also drops the lines of the previous case.
    m_file = ZYPH::KeyValueFile(separator, skipRepeated);
    ASSERT_TRUE(m_file.load(m_dir.file("kv")));
  }
  std::string saved() {
    EXPECT_TRUE(m_file.save());
    return readFile(m_dir.file("kv"));
  }

  TempDir m_dir;
  ZYPH::KeyValueFile m_file{'=', false};
};

// Blanks before the key and around the separator are dropped, but trailing blanks, quotes and a
// carriage return stay in the value. Without skipping, the first separator splits, so KEY==value
// gives "=value". With skipping, the last of the run splits, so the same line gives the key
// "KEY=".
TEST_F(KeyValueFileTest, LineRules) {
  struct Case {
    std::string line;
    char separator;
    bool skipRepeated;
    std::string key;
    bool found;
    std::string value;
  } cases[] = {
      {"KEY=value", '=', false, "KEY", true, "value"},
      {"KEY = value", '=', false, "KEY", true, "value"},
      {"  KEY = value  ", '=', false, "KEY", true, "value  "},
      {"\tKEY\t=\tvalue", '=', false, "KEY", true, "value"},
      {"KEY=\"a b\" # note", '=', false, "KEY", true, "\"a b\" # note"},
      {"KEY=a=b", '=', false, "KEY", true, "a=b"},
      {"KEY=", '=', false, "KEY", true, ""},
      {"KEY=value\r", '=', false, "KEY", true, "value\r"},
      {"# KEY=value", '=', false, "KEY", false, ""},
      {"; KEY=value", '=', false, "KEY", false, ""},
      {"  # KEY=value", '=', false, "KEY", false, ""},
      {"=value", '=', false, "", false, ""},
      {"KEY value", '=', false, "KEY", false, ""},
      {"key=value", '=', false, "KEY", false, ""},
      {"KEY    value", ' ', true, "KEY", true, "value"},
      {"KEY    value", ' ', false, "KEY", true, "value"},
      {"KEY==value", '=', true, "KEY=", true, "value"},
      {"KEY==value", '=', false, "KEY", true, "=value"},
      {"KEY: value", ':', false, "KEY", true, "value"},
  };
  for (const Case& c : cases) {
    load(c.line + "\n", c.separator, c.skipRepeated);
    // A marker that no case yields shows that a failed lookup leaves the caller's value as it was.
    std::string value = "untouched";
    EXPECT_EQ(c.found, m_file.get(c.key, value)) << c.line;
    EXPECT_EQ(c.found ? c.value : "untouched", value) << c.line;
  }
}

// The three K lines differ in spacing, and one is indented, yet all count as the same key. Lookup
// returns them in file order, and the single-value form takes the first.
TEST_F(KeyValueFileTest, RepeatedKey) {
  const std::string content = "# head\nK=1\nother=x\n K = 2\nK=3\n";
  load(content);
  std::list<std::string> values;
  std::list<std::list<std::string>::iterator> positions;
  EXPECT_EQ(3u, m_file.get("K", values, positions));
  EXPECT_EQ((std::list<std::string>{"1", "2", "3"}), values);
  EXPECT_EQ("K=1", *positions.front());
  std::string first;
  EXPECT_TRUE(m_file.get("K", first));
  EXPECT_EQ("1", first);

  // One value for three old lines: the first is rewritten where it stands and the other two
  // disappear.
  ASSERT_TRUE(m_file.set("K", "new"));
  EXPECT_EQ("# head\nK=new\nother=x\n", saved());

  load(content);
  EXPECT_TRUE(m_file.remove("K"));
  EXPECT_FALSE(m_file.remove("K"));
  EXPECT_EQ("# head\nother=x\n", saved());
}

// Old lines and new values are paired in order. Surplus values are appended at the end of the
// file, surplus lines are removed, and an empty list removes the key altogether. A reused line is
// rewritten whole, so "K = 1" loses its spacing and "K=1\r" its carriage return.
TEST_F(KeyValueFileTest, SetWalksOldLinesAndNewValues) {
  struct Case {
    std::string before;
    std::list<std::string> values;
    std::string after;
  } cases[] = {
      {"a=1\n", {"x"}, "a=1\nK=x\n"},
      {"a=1", {"x", "y"}, "a=1\nK=x\nK=y\n"},
      {"K = 1\nb=2\nK=2\n", {"x", "y", "z"}, "K=x\nb=2\nK=y\nK=z\n"},
      {"K=1\nb=2\nK=2\n", {}, "b=2\n"},
      {"K=1\r\n", {"x"}, "K=x\n"},
  };
  for (const Case& c : cases) {
    load(c.before);
    EXPECT_TRUE(m_file.set("K", c.values));
    EXPECT_EQ(c.after, saved()) << c.before;
  }
}

// A key or value that would add or change another line is refused, naming the key and file.
TEST_F(KeyValueFileTest, SetRefusesWhatWouldBreakALine) {
  // The carriage return on b's line is part of its value, so the text get returns for b, "old\r",
  // is itself refused by set.
  const std::string content = "a=1\nb=old\r\n";
  struct Case {
    std::string key;
    std::list<std::string> values;
    std::string logged;
  } cases[] = {
      {"b", {"new\nINJECTED=1"}, "Refused value with a line break: key=b"},
      {"b", {"ok", "x\ry"}, "Refused value with a line break: key=b"},
      {"b", {"old\r"}, "Refused value with a line break: key=b"},
      {"a=b", {"1"}, "Refused key with a line break or the separator \"=\": key=a=b"},
      {"x\na", {"2"}, "Refused key with a line break or the separator \"=\": key=x"},
      {"x\r", {}, "Refused key with a line break or the separator \"=\": key=x"},
  };
  for (const Case& c : cases) {
    load(content);
    zyph_testing::LogCapture capture;
    EXPECT_FALSE(m_file.set(c.key, c.values)) << c.key;
    // In the case {"ok", "x\ry"} the first value is acceptable, yet nothing changes: all values
    // are checked before any line is touched.
    EXPECT_EQ(content, saved()) << c.key;
    const std::string err = capture.text();
    EXPECT_NE(std::string::npos, err.find("[ERROR] " + c.logged)) << err;
    EXPECT_NE(std::string::npos, err.find(" file=" + m_dir.file("kv") + "\n")) << err;
  }
  // The separator of the file decides: "=" is no separator of a ":" file.
  load("a: 1\n", ':');
  // A value may contain the separator, since reading splits at the first one: k=v:x:y still gives
  // the key "k=v" and the value "x:y".
  EXPECT_TRUE(m_file.set("k=v", "x:y"));
  EXPECT_EQ("a: 1\nk=v:x:y\n", saved());
}

TEST_F(KeyValueFileTest, AbsentKey) {
  load("a=1\n");
  std::list<std::string> values;
  EXPECT_FALSE(m_file.get("K", values));
  EXPECT_TRUE(values.empty());
  EXPECT_FALSE(m_file.remove("K"));
  EXPECT_EQ("a=1\n", saved());
}

}  // namespace
