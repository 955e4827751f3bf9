/*
 * Exercises a stack of XML property files through ZYPH::Config: lookup and precedence, saving,
 * reloading after a change on disk, and the outcome of failed loads, saves and allocations. A
 * typical test writes files into a temporary directory, adds them from oldest to newest, acts on
 * the config or on the files, then compares three views: the answers in memory, the bytes on disk
 * and the captured log. The fixture owns the directory and the log. The recurring rule is that the
 * process answers what a fresh reader of the same files would find, except that a file caught half
 * written keeps its last load. Modification times are set explicitly because they decide whether a
 * lookup reloads.
 */
#include "zyph/config.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config_test_allocations.h"
#include "log_capture.h"
#include "testing.h"
#include "zyph/log.h"
#include "zyph/xml_file.h"

namespace {

using Values = std::map<std::string, std::string>;
using zyph_testing::propertyFile;
using zyph_testing::readFile;

// A property file as this system writes it: root "service", the printer's layout.
std::string printed(const std::vector<std::pair<std::string, std::string>>& properties) {
  // Names and values are inserted without escaping, so they must not contain characters such as &
  // or quotes. An empty list gives an opening and a closing tag, while the printer writes
  // "<properties />" in that case, so pass at least one property when comparing with a saved file.
  std::string text = "<service>\n    <properties>\n";
  for (const auto& p : properties) {
    text += "        <property name=\"" + p.first + "\" value=\"" + p.second + "\" />\n";
  }
  return text + "    </properties>\n</service>\n";
}

// Elements nested `depth` deep.
std::string nested(int depth) {
  std::string text;
  // Each pass wraps the text once more, so a depth of 2 gives "<a><a></a></a>" and a depth of 0
  // gives an empty string.
  for (int i = 0; i < depth; ++i) text = "<a>" + text + "</a>";
  return text;
}

// What a fresh reader of the files finds: every property of the stack of those files.
Values onDisk(const std::vector<std::string>& paths) {
  // Paths go from oldest to newest, since a later file overrides an earlier one. The result of
  // addFile is ignored on purpose: a missing or broken file just contributes no values.
  ZYPH::Config config;
  for (const std::string& path : paths) config.addFile(path, false);
  Values values;
  config.getValues(values);
  return values;
}

// While it lives, no file of the process may grow beyond `bytes`: a write past it fails with
// EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit drops, so that no write can meet the low limit while
  // SIGXFSZ still has its default action, which ends the process. Only the soft limit changes; an
  // unprivileged process may raise that one again later, but not a lowered hard limit.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = m_old;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first and the handler second, the reverse of the constructor, so the
    // signal is still ignored for as long as the low limit holds.
    setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_handler);
  }
  // A copy would restore the limit and the handler a second time, possibly while another limit is
  // in force.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  // Holds the soft and the hard limit as they were found, so the destructor restores exactly the
  // previous state and limits may be nested in scopes.
  struct rlimit m_old;
  void (*m_handler)(int);
};

// Every test logs at debug level into a file of its own directory.
class ConfigTest : public ::testing::Test {
 protected:
  std::string log() const { return m_log.text(); }
  // Empties the captured log, so that a following check on log() covers just the messages logged
  // from here on. A test that expects silence compares log() with an empty string after this call.
  void clearLog() const { m_log.clear(); }

  // Writes the file with a fixed modification time, so that change detection never depends on
  // how fast the test runs.
  std::string write(const std::string& name, const std::string& content, long time = 1000000) {
    const std::string path = m_dir.file(name);
    zyph_testing::writeFile(path, content);
    // The time is set after the content, because writing the content moves the modification time
    // to the present. Rewriting a file with the default time leaves its time unchanged, so tests
    // that want a reload pass another one.
    zyph_testing::setModificationTime(path, time);
    return path;
  }

  // Sets the file's access and modification time to the nanosecond.
  static void setTime(const std::string& path, long seconds, long nanoseconds) {
    // utimensat takes the access time first and the modification time second; both get the same
    // value.
    const struct timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    // A failed assertion here returns from this helper alone, and the calling test goes on with
    // the failure recorded.
    ASSERT_EQ(0, utimensat(AT_FDCWD, path.c_str(), times, 0)) << path;
  }

  // Declared before m_log, so the directory is created first and destroyed last, after the log
  // capture is gone.
  zyph_testing::TempDir m_dir;
  zyph_testing::LogCapture m_log;
};

// The files are added from oldest to newest. For "x" the value 2 comes from top.xml, while the
// base value 1 comes from base.xml, with the "m" of middle.xml skipped in both roles.
TEST_F(ConfigTest, NewestFileWinsAndBaseValueComesFromTheOldest) {
  ZYPH::Config config;
  ASSERT_TRUE(config.addFile(write("base.xml", propertyFile({{"x", "1"}, {"y", "b"}})), true));
  ASSERT_TRUE(config.addFile(write("middle.xml", propertyFile({{"x", "m"}, {"z", "m"}})), true));
  ASSERT_TRUE(config.addFile(write("top.xml", propertyFile({{"x", "2"}})), true));

  std::string value, base;
  EXPECT_TRUE(config.get("x", value));
  EXPECT_EQ("2", value);
  EXPECT_TRUE(config.get("x", value, base));
  EXPECT_EQ("2", value);
  EXPECT_EQ("1", base);
  EXPECT_TRUE(config.get("z", value, base));
  EXPECT_EQ("m", value);
  // The base value is looked up in the oldest file alone, not in the oldest file that has the
  // property: "z" first occurs in middle.xml, so its base value is empty.
  EXPECT_EQ("", base);

  // Names are case sensitive, so "X" is not found. A failed lookup empties the value but leaves
  // the base value as the caller passed it.
  value = base = "kept";
  EXPECT_FALSE(config.get("X", value, base));
  EXPECT_EQ("", value);
  EXPECT_EQ("kept", base);

  // getValues replaces the content of the map instead of merging into it, so the stale entry must
  // disappear.
  std::map<std::string, std::string> values{{"stale", "s"}};
  config.getValues(values);
  EXPECT_EQ((std::map<std::string, std::string>{{"x", "2"}, {"y", "b"}, {"z", "m"}}), values);
}

TEST_F(ConfigTest, SetWritesOnlyTheNewestFileAndOnlyWhenTheValueChanges) {
  const std::string basePath = write("base.xml", propertyFile({{"x", "1"}, {"y", "b"}}));
  const std::string topPath = write("top.xml", propertyFile({{"x", "2"}}));
  const std::string baseText = zyph_testing::readFile(basePath);
  const std::string topText = zyph_testing::readFile(topPath);
  ZYPH::Config config;
  ASSERT_TRUE(config.addFile(basePath, true));
  ASSERT_TRUE(config.addFile(topPath, true));

  // Neither call may write. "x" already is 2 in the newest file, and "y" already answers "b"
  // through the older file, so it is not copied into the newest one.
  EXPECT_TRUE(config.set("x", "2"));
  EXPECT_TRUE(config.set("y", "b"));
  EXPECT_EQ(topText, zyph_testing::readFile(topPath));

  // A changed value goes to the newest file even when just an older one defines the property, so
  // "y" is added to top.xml and base.xml keeps "b".
  EXPECT_TRUE(config.set("y", "new"));
  EXPECT_TRUE(config.set("x", "3"));
  EXPECT_EQ(baseText, zyph_testing::readFile(basePath));

  // Reading top.xml without base.xml shows that the new "y" is really stored there and is not
  // answered by the older file.
  ZYPH::Config reread;
  ASSERT_TRUE(reread.addFile(topPath, true));
  std::map<std::string, std::string> values;
  reread.getValues(values);
  EXPECT_EQ((std::map<std::string, std::string>{{"x", "3"}, {"y", "new"}}), values);
}

TEST_F(ConfigTest, TextThatAFileCannotCarryIsRefusedAndNothingIsWritten) {
  // With a declaration the XML library reads the file as UTF-8, so a stray byte would make the
  // saved file unreadable.
  const std::string path =
      write("top.xml", "<?xml version=\"1.0\" ?>\n" + propertyFile({{"key", "old"}}));
  const std::string before = zyph_testing::readFile(path);
  ZYPH::Config config;
  ASSERT_TRUE(config.addFile(path, true));

  struct Case {
    std::string name;
    std::string value;
    std::string message;
  };
  const std::string valueRefused =
      "[ERROR] cannot set property, the value is not valid XML text. name=";
  const std::string nameRefused = "[ERROR] cannot set property, the name is not valid XML text";
  // The first four cases change an existing property, the next two would add one, and the last two
  // have a name that is refused. A tab is acceptable in a name, so "tab\tname" fails because of
  // its value, but the message replaces the name with a placeholder to keep the log line
  // printable.
  const Case cases[] = {
      {"key", "\xC3", valueRefused + "key"},
      {"key", "secret\x01", valueRefused + "key"},
      {"key", "\xED\xA0\x80", valueRefused + "key"},
      {"key", "\xEF\xBF\xBF", valueRefused + "key"},
      {"new", "\xC3", valueRefused + "new"},
      {"tab\tname", "\x1B", valueRefused + "(not printable)"},
      {"\xC3", "fine", nameRefused},
      {"bad\x02", "fine", nameRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    clearLog();
    EXPECT_FALSE(config.set(c.name, c.value));
    const std::string text = log();
    EXPECT_TRUE(m_log.logged(c.message)) << text;
    // The first and the last position agree only if the text occurs once; the check before it has
    // already ruled out that it is missing altogether.
    EXPECT_EQ(text.find("[ERROR]"), text.rfind("[ERROR]")) << "one error line";
    EXPECT_EQ(std::string::npos, text.find(c.value)) << "the value stays out of the log";
    EXPECT_EQ(before, zyph_testing::readFile(path));
    std::string value;
    // "key" exists in the file, so a lookup finds it in any case. Its old value is checked once
    // after the loop, which covers the refused sets together.
    if (c.name != "key") {
      EXPECT_FALSE(config.get(c.name, value)) << "nor is it added in memory";
    }
  }
  std::string value;
  ASSERT_TRUE(config.get("key", value));
  EXPECT_EQ("old", value);
}

TEST_F(ConfigTest, AcceptedTextReadsBackAsItWasSet) {
  // These are texts that XML parsing could alter: line ends, outer blanks, markup characters and
  // text that looks like an entity. "&#x41;" must come back as those six characters and not as the
  // letter A.
  const std::string texts[] = {
      "tab\tline\nreturn\r\nend",
      "\r",
      "  blanks around  ",
      "<&>\"'",
      "&#x41; &amp; &#65;",
      "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
      "\x7F\xC2\x85",
  };
  // The same texts run against a file with a declaration and one without, since the XML library
  // treats the encoding of the two differently.
  const std::string files[] = {"<?xml version=\"1.0\" ?>\n" + propertyFile({}), propertyFile({})};
  for (const std::string& file : files) {
    const std::string path = write("top.xml", file);
    ZYPH::Config config;
    ASSERT_TRUE(config.addFile(path, true));
    // Each text serves as name and value at once, so both go through escaping, and the texts can
    // stand side by side as separate properties of one file.
    for (const std::string& text : texts) ASSERT_TRUE(config.set(text, text)) << text;

    ZYPH::Config reread;
    ASSERT_TRUE(reread.addFile(path, true)) << log();
    for (const std::string& text : texts) {
      std::string value;
      EXPECT_TRUE(reread.get(text, value)) << text;
      EXPECT_EQ(text, value);
    }
  }
}

TEST_F(ConfigTest, NewFileHasTheGivenRootAndTheProperPrintedLayout) {
  const std::string path = m_dir.file("new.xml");
  zyph_testing::writeFile(path, "old content that is replaced");
  ZYPH::Config config;
  // addNewFile replaces whatever the path held before. The new file has the given root and an
  // empty properties element, which makes it ready for set.
  ASSERT_TRUE(config.addNewFile(path, "service"));
  EXPECT_EQ("<service>\n    <properties />\n</service>\n", zyph_testing::readFile(path));

  ASSERT_TRUE(config.set("log_level", "warn"));
  ASSERT_TRUE(config.set("log_file", "a<b & \"c\""));
  // Properties keep the order in which they were set. A value that contains a double quote is
  // enclosed in single quotes, and the double quotes inside are escaped as well. Other tools may
  // compare the text, so this checks the exact bytes and not just the values.
  EXPECT_EQ(
      "<service>\n"
      "    <properties>\n"
      "        <property name=\"log_level\" value=\"warn\" />\n"
      "        <property name=\"log_file\" value='a&lt;b &amp; &quot;c&quot;' />\n"
      "    </properties>\n"
      "</service>\n",
      zyph_testing::readFile(path));

  ZYPH::Config reread;
  ASSERT_TRUE(reread.addFile(path, true));
  std::string value;
  EXPECT_TRUE(reread.get("log_file", value));
  EXPECT_EQ("a<b & \"c\"", value);
}

TEST_F(ConfigTest, ChangedFileIsReloadedOnlyWhenReloadIsOn) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  const std::string top = write("top.xml", propertyFile({{"x", "1"}}), 1000);
  ZYPH::Config config;
  ASSERT_TRUE(config.addFile(base, true));
  ASSERT_TRUE(config.addFile(top, true));
  std::string value;

  // Same size but a later time, 2000 instead of 1000. With reload off the lookup keeps answering 1
  // from memory.
  write("top.xml", propertyFile({{"x", "2"}}), 2000);
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("1", value) << "reload is off";

  // A change made while reload was off is still noticed by the first lookup after it is switched
  // on.
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("2", value);
  EXPECT_NE(std::string::npos,
            log().find("[INFO] Reloading new configuration. file=" + top + "\n"));

  // A save records the new time, so the system's own write is no change.
  ASSERT_TRUE(config.set("x", "3"));
  // Cleared after the set, so that a reload caused by the config's own save would show up as a log
  // line in the next lookup.
  clearLog();
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("3", value);
  EXPECT_EQ("", log());
}

// Checks that change detection looks at more than whole seconds: the nanoseconds, the size and the
// identity of the file each have to suffice alone.
TEST_F(ConfigTest, EveryNewVersionOfAFileIsSeenEvenWithinOneSecond) {
  const std::string top = m_dir.file("top.xml");
  zyph_testing::writeFile(top, propertyFile({{"x", "0"}}));
  setTime(top, 2000, 0);
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(top, true));

  // Every rewrite falls in the same second as the one before and differs from it in one respect.
  struct Case {
    const char* change;
    const char* value;
    long nanoseconds;
    bool newFile;  // written beside and renamed over the old one
  };
  // The cases build on one another, so their order matters. The first moves the time from 0 to
  // 250000000 nanoseconds with a value of equal length, the second keeps that time and adds one
  // byte, and the third keeps time and size but puts another file in its place.
  const Case cases[] = {
      {"later within the second, same size", "1", 250000000, false},
      {"same time, other size", "22", 250000000, false},
      {"same time and size, other file", "33", 250000000, true},
  };
  std::string value;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    const std::string target = c.newFile ? m_dir.file("new.xml") : top;
    zyph_testing::writeFile(target, propertyFile({{"x", c.value}}));
    // The time is set before the rename, which preserves it, so the file that appears at the
    // watched path already has the same time and size as its predecessor.
    setTime(target, 2000, c.nanoseconds);
    if (c.newFile) {
      ASSERT_EQ(0, std::rename(target.c_str(), top.c_str()));
    }
    ASSERT_TRUE(config.get("x", value));
    EXPECT_EQ(c.value, value);
  }

  // The same version touched again is no change.
  setTime(top, 2000, 250000000);
  // Setting the time again leaves time, size and file identity alone but moves the status change
  // time of the file. An empty log therefore also shows that the status change time does not count
  // as a new version.
  clearLog();
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("", log());
}

TEST_F(ConfigTest, OlderFilesAreNotCheckedWhenANewerOneAnswers) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}, {"y", "1"}}));
  const std::string top = write("top.xml", propertyFile({{"x", "top"}}));
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  ASSERT_TRUE(config.addFile(top, true));
  // base.xml changes on disk, but nothing is read until a lookup gets as far as that file.
  write("base.xml", propertyFile({{"x", "base"}, {"y", "2"}}), 2000000);
  clearLog();

  std::string value;
  // Lookups go from newest to oldest and stop at the first answer. top.xml answers "x", so the
  // changed base.xml stays unnoticed; "y" is missing from top.xml, so the next lookup reaches
  // base.xml and reloads it.
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("", log());
  ASSERT_TRUE(config.get("y", value));
  EXPECT_EQ("2", value);
}

TEST_F(ConfigTest, WatchedFileIsReadOnceItAppears) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  const std::string late = m_dir.file("late.xml");
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  // With false as second argument a missing file still yields false, yet it keeps its place in the
  // stack as the newest file. That is why it can answer later without being added again.
  EXPECT_FALSE(config.addFile(late, false));
  EXPECT_NE(std::string::npos, log().find("[DEBUG] configuration file not found " + late));

  std::string value;
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("base", value);

  write("late.xml", propertyFile({{"x", "late"}}));
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("late", value);
}

TEST_F(ConfigTest, DeletedFileFallsThroughOnceWithMessagesThenStaysSilent) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  const std::string top = write("top.xml", propertyFile({{"x", "top"}, {"only", "top"}}));
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  ASSERT_TRUE(config.addFile(top, true));
  ASSERT_EQ(0, unlink(top.c_str()));
  clearLog();

  std::string value;
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("base", value);
  const std::string text = log();
  // The positions are kept to check the order as well: the message that the file is missing comes
  // before the one that the reload failed.
  const std::size_t notFound = text.find("[DEBUG] configuration file not found " + top + "\n");
  const std::size_t unable =
      text.find("[ERROR] Unable to reload configuration file: " + top + "\n");
  ASSERT_NE(std::string::npos, notFound);
  ASSERT_NE(std::string::npos, unable);
  EXPECT_LT(notFound, unable);

  clearLog();
  // The absence is remembered after the first lookup, so a file that stays away does not fill the
  // log.
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("", log());

  // A write makes the file anew with only what was set: nothing of the vanished file comes back.
  EXPECT_FALSE(config.get("only", value));
  ASSERT_TRUE(config.set("x", "again"));
  EXPECT_EQ(printed({{"x", "again"}}), readFile(top));
  Values values;
  config.getValues(values);
  EXPECT_EQ(onDisk({base, top}), values);
  EXPECT_EQ((Values{{"x", "again"}}), values);
}

TEST_F(ConfigTest, BrokenFilesDoNotLoadAndRefuseWrites) {
  struct Case {
    std::string content;
    std::string message;  // followed by the path, or preceded by it
  };
  const std::string path = m_dir.file("broken.xml");
  // The nested case has service and properties as two levels plus 63 more, which makes 65 and just
  // passes the limit of 64. The large case is well-formed, but its 32 characters of markup plus
  // kMaxXmlFileSize blanks exceed the size limit by 32 bytes.
  const Case cases[] = {
      {"<service><properties></service>",
       "[ERROR] failed to load file " + path + " (Error reading end tag.)"},
      {"", "[ERROR] failed to load file " + path + " (Error document empty.)"},
      {"<!-- only a comment -->",
       "[ERROR] invalid file " + path + " (missing ZYPH-service element)"},
      {"<service><other/></service>",
       "[ERROR] invalid file '" + path + "' (missing properties element)"},
      {"<service><properties>" + nested(63) + "</properties></service>",
       "[ERROR] failed to load file " + path + " (Elements nested deeper than 64 levels)"},
      {"<service><properties/></service>" + std::string(ZYPH::kMaxXmlFileSize, ' '),
       "[ERROR] failed to load file " + path + " (File larger than 4194304 bytes)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 80));
    const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
    write("broken.xml", c.content);
    clearLog();

    ZYPH::Config config;
    config.setAutomaticReload(true);
    ASSERT_TRUE(config.addFile(base, true));
    EXPECT_FALSE(config.addFile(path, false));
    EXPECT_NE(std::string::npos, log().find(c.message + "\n")) << log();

    std::string value;
    ASSERT_TRUE(config.get("x", value));
    EXPECT_EQ("base", value);

    // The broken file is the newest, so the set is refused: it neither overwrites content that
    // could not be read nor falls back to the older base.xml.
    EXPECT_FALSE(config.set("y", "1"));
    EXPECT_EQ(c.content, zyph_testing::readFile(path));

    // With true as second argument a broken file is not kept in the stack. The list stays empty,
    // so the set fails with a different message than for the optional file above.
    ZYPH::Config strict;
    EXPECT_FALSE(strict.addFile(path, true));
    EXPECT_FALSE(strict.set("y", "1"));
    EXPECT_NE(std::string::npos, log().find("[ERROR] file list is empty\n"));
  }
  // The log is cleared at the start of each round, so this finds the message from the last case.
  EXPECT_NE(
      std::string::npos,
      log().find("[ERROR] setting value is not supported, make sure to use an existing file\n"));
}

TEST_F(ConfigTest, DirectoryInPlaceOfAFileIsABrokenFile) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  const std::string directory = m_dir.file("dir.xml");
  ASSERT_EQ(0, mkdir(directory.c_str(), 0755));
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  EXPECT_FALSE(config.addFile(directory, false));
  EXPECT_NE(std::string::npos,
            log().find("[ERROR] failed to load file " + directory + " (Is a directory)\n"));
  std::string value;
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("base", value);
}

TEST_F(ConfigTest, PathThatCannotBeExaminedIsAnErrorNotAbsence) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  const std::string loop = m_dir.file("loop.xml");
  // A link that points to itself exists but cannot be resolved, so examining the path fails with
  // an error other than "not found".
  ASSERT_EQ(0, symlink(loop.c_str(), loop.c_str()));
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  EXPECT_FALSE(config.addFile(loop, false));
  EXPECT_NE(std::string::npos,
            log().find("[ERROR] failed to load file " + loop + " (Failed to open file)\n"))
      << log();
  // Treating this path as absent would hide the real cause, so the message for a missing file must
  // not appear.
  EXPECT_EQ(std::string::npos, log().find("configuration file not found"));

  // Each lookup that reaches it reports the failed check and goes on to the older file.
  clearLog();
  std::string value;
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("base", value);
  EXPECT_TRUE(m_log.logged("[ERROR] error occurred while checking for last write time. file=" +
                           loop + ", reason=Too many levels of symbolic links"))
      << log();
}

TEST_F(ConfigTest, UnparsableFileIsReadAgainAtEveryLookup) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  const std::string broken = write("broken.xml", "<service>");
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  ASSERT_FALSE(config.addFile(broken, false));

  clearLog();
  std::string value;
  // The broken file does not change between the two lookups. A second error line shows that a
  // failed load is not recorded as a version already seen.
  ASSERT_TRUE(config.get("x", value));
  ASSERT_TRUE(config.get("x", value));
  const std::string text = log();
  const std::string failed = "[ERROR] failed to load file " + broken;
  const std::size_t first = text.find(failed);
  ASSERT_NE(std::string::npos, first);
  EXPECT_NE(std::string::npos, text.find(failed, first + 1));
}

// A file caught while it is rewritten in place (empty, half written, or not yet a property file)
// goes on answering what its last load read, and is read again at each lookup until it parses;
// then its new content answers.
TEST_F(ConfigTest, FileCaughtHalfWrittenKeepsItsLastLoadUntilItParses) {
  const std::string complete = propertyFile({{"x", "2"}, {"y", "new"}});
  struct Case {
    const char* name;
    std::string content;
    std::string message;  // logged at every lookup that reaches the file
  };
  const std::string path = m_dir.file("top.xml");
  // The half written case gives just the start of the message, since the parser's reason depends
  // on where the text is cut.
  const Case cases[] = {
      {"truncated", "", "[ERROR] failed to load file " + path + " (Error document empty.)"},
      {"half written", complete.substr(0, complete.size() / 2),
       "[ERROR] failed to load file " + path},
      {"without its properties yet", "<service>\n</service>\n",
       "[ERROR] invalid file '" + path + "' (missing properties element)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
    write("top.xml", propertyFile({{"x", "1"}}), 1000);
    ZYPH::Config config;
    config.setAutomaticReload(true);
    ASSERT_TRUE(config.addFile(base, true));
    ASSERT_TRUE(config.addFile(path, true));

    write("top.xml", c.content, 2000);
    // Two rounds, because the first failed reload must neither drop the old values nor stop the
    // next lookup from trying again.
    for (int lookup = 0; lookup < 2; ++lookup) {
      clearLog();
      std::string value;
      ASSERT_TRUE(config.get("x", value));
      EXPECT_EQ("1", value) << "lookup " << lookup;
      EXPECT_TRUE(m_log.logged("[INFO] Reloading new configuration. file=" + path)) << log();
      EXPECT_NE(std::string::npos, log().find(c.message)) << log();
      EXPECT_TRUE(m_log.logged("[ERROR] Unable to reload configuration file: " + path)) << log();
    }
    Values values;
    config.getValues(values);
    EXPECT_EQ((Values{{"x", "1"}}), values);

    // The complete file gets the same time as the broken one before it, so the time alone does not
    // announce it.
    write("top.xml", complete, 2000);
    std::string value;
    ASSERT_TRUE(config.get("x", value));
    EXPECT_EQ("2", value);
    ASSERT_TRUE(config.get("y", value));
    EXPECT_EQ("new", value);
    clearLog();
    ASSERT_TRUE(config.get("x", value));
    EXPECT_EQ("", log()) << "the new version is recorded";
  }

  // A file that vanished answers nothing, as a fresh reader finds; coming back broken does not
  // bring its old content back.
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  write("top.xml", propertyFile({{"x", "1"}}), 1000);
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  ASSERT_TRUE(config.addFile(path, true));
  ASSERT_EQ(0, unlink(path.c_str()));
  std::string value;
  // This lookup is needed between the deletion and the broken rewrite. It lets the config notice
  // the absence and drop the old content; without it the config would meet just a half written
  // file and rightly go on answering 1.
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("base", value);
  write("top.xml", "<service>", 3000);
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("base", value);
  EXPECT_EQ(onDisk({base, path}), (Values{{"x", "base"}}));
}

// A set whose save fails is taken back: the file caught half written meanwhile keeps answering
// what its last load read, never the value that was not written.
TEST_F(ConfigTest, FailedSaveOverAFileCaughtHalfWrittenKeepsTheLastLoad) {
  const std::string base = write("base.xml", propertyFile({{"x", "base"}}));
  const std::string path = write("top.xml", propertyFile({{"x", "1"}}), 1000);
  ZYPH::Config config;
  config.setAutomaticReload(true);
  ASSERT_TRUE(config.addFile(base, true));
  ASSERT_TRUE(config.addFile(path, true));
  write("top.xml", "<service><prop", 2000);
  // "x" exists in the last load and "new" does not, so taking back the failed set means restoring
  // a value in one round and removing an added property in the other.
  for (const char* name : {"x", "new"}) {
    SCOPED_TRACE(name);
    {
      // The new copy cannot be written beyond its first bytes.
      FileSizeLimit limit(8);
      EXPECT_FALSE(config.set(name, "unsaved"));
    }
    // The failed save must not touch the file on disk, not even when that file is itself
    // incomplete.
    EXPECT_EQ("<service><prop", readFile(path));
    Values values;
    config.getValues(values);
    EXPECT_EQ((Values{{"x", "1"}}), values);
  }
  // The failed saves must not hinder reloading either: once the file parses, its new content
  // answers.
  write("top.xml", propertyFile({{"x", "2"}}), 3000);
  std::string value;
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("2", value);
}

TEST_F(ConfigTest, OddPropertyElements) {
  ZYPH::Config config;
  // Of the elements here only three properties count. The last "dup" wins, a missing value reads
  // as empty, and an entry without a name, an element of another kind and a second properties
  // element are ignored.
  ASSERT_TRUE(config.addFile(
      write("odd.xml",
            "<root><properties>"
            "<property name=\"dup\" value=\"first\"/>"
            "<property value=\"no name\"/>"
            "<other name=\"other\" value=\"o\"/>"
            "<property name=\"novalue\"/>"
            "<property name=\"dup\" value=\"second\"/>"
            "<property name=\"Case\" value=\"c\"/>"
            "</properties><properties><property name=\"later\" value=\"l\"/></properties>"
            "</root>"),
      true));

  std::map<std::string, std::string> values;
  config.getValues(values);
  EXPECT_EQ((std::map<std::string, std::string>{{"Case", "c"}, {"dup", "second"}, {"novalue", ""}}),
            values);

  std::string value = "stale";
  EXPECT_TRUE(config.get("novalue", value));
  EXPECT_EQ("", value);
  EXPECT_FALSE(config.get("case", value));

  // The set has to change the last "dup", because that is the one that answers. The earlier one
  // stays in the file, as the search for "first" at the end shows; had the set changed that one, a
  // new reader would still find "second".
  ASSERT_TRUE(config.set("dup", "changed"));
  ASSERT_TRUE(config.set("novalue", "now"));
  ZYPH::Config reread;
  ASSERT_TRUE(reread.addFile(m_dir.file("odd.xml"), true));
  reread.getValues(values);
  EXPECT_EQ("changed", values["dup"]);
  EXPECT_EQ("now", values["novalue"]);
  EXPECT_NE(std::string::npos, zyph_testing::readFile(m_dir.file("odd.xml")).find("first"));
}

TEST_F(ConfigTest, FilesThatCannotBeAddedOrCreated) {
  ZYPH::Config config;
  // A required file that is missing does not enter the stack, so the following set finds an empty
  // list and fails.
  EXPECT_FALSE(config.addFile(m_dir.file("missing.xml"), true));
  EXPECT_FALSE(config.set("x", "1"));
  EXPECT_NE(std::string::npos, log().find("[ERROR] file list is empty\n"));

  const std::string nowhere = m_dir.file("no/such/dir/new.xml");
  EXPECT_FALSE(config.addNewFile(nowhere, "service"));
  EXPECT_NE(std::string::npos, log().find("[ERROR] failed to create new file " + nowhere +
                                          " (No such file or directory)\n"))
      << log();
}

TEST_F(ConfigTest, FailedWriteIsReportedWithTheSystemError) {
  // The file is a link to a device that is always full.
  const std::string path = write("top.xml", propertyFile({{"x", "1"}}));
  ZYPH::Config config;
  ASSERT_TRUE(config.addFile(path, true));
  // The file is loaded while it is an ordinary one and then swapped for the link, so that loading
  // succeeds and just the save meets the full device. The error about missing space shows that the
  // save writes through the link.
  ASSERT_EQ(0, unlink(path.c_str()));
  ASSERT_EQ(0, symlink("/dev/full", path.c_str()));

  EXPECT_FALSE(config.set("x", "2"));
  EXPECT_NE(std::string::npos,
            log().find("[ERROR] failed to save file " + path + " (No space left on device)\n"))
      << log();

  // Creating a file goes through the same failure and must report the system's reason too, under
  // its own message.
  const std::string made = m_dir.file("made.xml");
  ASSERT_EQ(0, symlink("/dev/full", made.c_str()));
  EXPECT_FALSE(config.addNewFile(made, "service"));
  EXPECT_NE(std::string::npos, log().find("[ERROR] failed to create new file " + made +
                                          " (No space left on device)\n"));
}

TEST_F(ConfigTest, FailedSaveLeavesTheOldFileWhole) {
  // Root may write despite the permission bits, so the save would succeed and the test would prove
  // nothing.
  if (geteuid() == 0)
    GTEST_SKIP() << "file permissions do not bind root; the host test covers this";
  const std::string path = write("ro/top.xml", propertyFile({{"x", "1"}}));
  const std::string before = zyph_testing::readFile(path);
  ZYPH::Config config;
  ASSERT_TRUE(config.addFile(path, true));
  // File and directory both lose write permission. That blocks overwriting the file in place as
  // well as creating a new copy beside it.
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  ASSERT_EQ(0, chmod(m_dir.file("ro").c_str(), 0555));

  // The result is kept and the directory made writable again before the checks, so that the
  // temporary directory can be removed whatever they find.
  const bool saved = config.set("x", "2");
  chmod(m_dir.file("ro").c_str(), 0755);
  EXPECT_FALSE(saved);
  EXPECT_EQ(before, zyph_testing::readFile(path));
  EXPECT_NE(std::string::npos,
            log().find("[ERROR] failed to save file " + path + " (Permission denied)\n"))
      << log();
}

TEST_F(ConfigTest, FailedSaveLeavesTheDocumentOfTheFileOnDiskAndARetryWrites) {
  // Twice the limit of 8192 bytes used below, so a save with this value must fail, while the short
  // log lines still fit under the limit, which binds the log file too.
  const std::string big(16384, 'n');
  for (const bool reload : {false, true}) {
    SCOPED_TRACE(reload ? "automatic reload" : "no reload");
    const std::string path = write("top.xml", propertyFile({{"x", "old"}, {"y", "1"}}));
    const std::string before = readFile(path);
    ZYPH::Config config;
    config.setAutomaticReload(reload);
    ASSERT_TRUE(config.addFile(path, true));
    clearLog();
    {
      FileSizeLimit limit(8192);
      // One set changes an existing property and the other adds one; both have to be taken back in
      // memory after the failed save.
      EXPECT_FALSE(config.set("x", big));
      EXPECT_FALSE(config.set("new", big));
    }
    EXPECT_TRUE(m_log.logged("[ERROR] failed to save file " + path + " (File too large)")) << log();
    EXPECT_EQ(before, readFile(path));
    std::string value;
    ASSERT_TRUE(config.get("x", value));
    EXPECT_EQ("old", value);
    EXPECT_FALSE(config.get("new", value));
    Values values;
    config.getValues(values);
    EXPECT_EQ((Values{{"x", "old"}, {"y", "1"}}), values);

    // Repeating the same set also proves that the first was taken back. A set to the current value
    // writes nothing, so a leftover in memory would make this one succeed without changing the
    // file.
    ASSERT_TRUE(config.set("x", big));
    EXPECT_EQ(printed({{"x", big}, {"y", "1"}}), readFile(path));
    clearLog();
    ASSERT_TRUE(config.get("x", value));
    EXPECT_EQ(big, value);
    EXPECT_EQ("", log()) << "the system's own write is no change";
  }
}

TEST_F(ConfigTest, SaveThatWouldNotReadBackAsLoadedIsRefused) {
  struct Case {
    const char* name;
    std::string content;
    // Tells whether a save is accepted; if not, both the file and the values in memory must stay
    // as loaded.
    bool saves;
  };
  const Case cases[] = {
      // The printer quotes the value; the lead byte then takes the closing quote into its
      // character, and the saved file no longer loads.
      {"unquoted value ending in a lead byte",
       "<?xml ?><s><properties><property name=\"a\" value=x\xC3/></properties></s>", false},
      // The lead byte takes "; " into its character, so "&amp;" is read as text and grows into
      // "&amp;amp;" at each save.
      {"value that grows at each save",
       "<?xml ?><s><properties><property name=\"a\" value=\"a\xF3; &amp;\"/></properties></s>",
       false},
      // The printed declaration takes in the property that follows it: the saved file loads but
      // has lost it.
      {"declaration inside properties",
       "<?xml ?><s><properties><?xml version=\xE7></properties></s>", false},
      {"comments, entities, other elements and a property without value",
       "<?xml version=\"1.0\"?><!-- c --><s a='1'><other><x/></other><properties><!-- p -->"
       "<property name=\"a\" value=\"&lt;&#65;&amp;\"/><property "
       "name=\"n\"/><odd/></properties></s>",
       true},
      {"text without a declaration",
       "<s><properties><property name=\"a\" value=\"caf\xE9\"/></properties></s>", true},
      // An entity of the zero byte as the declared encoding: the library takes it as none.
      {"declared encoding \"&#0;\"",
       "<?xml version=\"1.0\" encoding=\"&#0;\"?><s><properties><property name=\"a\" value=\"1\"/>"
       "</properties></s>",
       true},
      {"declared encoding \"&#;\"", "<?xml encoding=\"&#;\"?><s><properties/></s>", true},
      {"declared encoding \"&#x;\"", "<?xml encoding='&#x;'?><s><properties/></s>", true},
      // The printer writes the declaration's attributes unescaped: the saved file declares
      // "&#0;".
      {"declared encoding that prints as \"&#0;\"",
       "<?xml version=\"1.0\" encoding=\"&amp;#0;\"?><s><properties>"
       "<property name=\"a\" value=\"1\"/></properties></s>",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write("top.xml", c.content);
    ZYPH::Config config;
    config.setAutomaticReload(true);
    ASSERT_TRUE(config.addFile(path, true)) << log();
    // The values as first loaded are the reference. The accepted cases add their own changes to
    // it, and the refused ones compare with it unchanged.
    Values loaded;
    config.getValues(loaded);
    clearLog();

    if (c.saves) {
      // Three saves in a row add a property, change another and change the first again, so damage
      // that builds up from save to save would show. Where the file has no "a", the second call
      // adds it.
      ASSERT_TRUE(config.set("k", "x"));
      ASSERT_TRUE(config.set("a", "changed"));
      ASSERT_TRUE(config.set("k", "y"));
      loaded["k"] = "y";
      loaded["a"] = "changed";
      EXPECT_EQ(loaded, onDisk({path}));
    } else {
      EXPECT_FALSE(config.set("k", "x"));
      EXPECT_TRUE(m_log.logged("[ERROR] failed to save file " + path +
                               " (the saved file would not read back the same)"))
          << log();
      // Comparing the raw text shows that a refused save leaves the bytes alone, including markup
      // that the printer would have laid out differently.
      EXPECT_EQ(c.content, readFile(path));
      EXPECT_EQ(loaded, onDisk({path}));
    }
    Values values;
    config.getValues(values);
    EXPECT_EQ(loaded, values) << "the process answers what the file holds";
  }
}

TEST_F(ConfigTest, AllocationFailuresAreFailuresAndLeaveTheProcessAnsweringWhatTheDiskHolds) {
  using zyph_test_allocations::FailingAllocations;
  const std::string base = m_dir.file("base.xml");
  const std::string top = m_dir.file("top.xml");
  const std::string made = m_dir.file("made.xml");
  const std::string names[] = {"w", "x", "y", "z"};

  // Fails allocation `n` (and with `persistent` every later one) within `work`, for n = 0, 1, ...
  // until `work` runs without meeting a failure; `check` then looks at the outcome of each run.
  const auto sweep =
      [&](const std::function<void(ZYPH::Config&)>& prepare,
          const std::function<bool(ZYPH::Config&)>& work,
          const std::function<void(ZYPH::Config&, bool worked, bool complete)>& check) {
        // A single failure tests recovery while later allocations succeed; a persistent one tests
        // that the error path itself copes without memory.
        for (const bool persistent : {false, true}) {
          // There is no upper bound on n: the loop ends with the first run that meets no failure,
          // so the work must need a finite number of allocations.
          for (long n = 0;; ++n) {
            SCOPED_TRACE(
                (persistent ? "persistent failure from allocation " : "failure of allocation ") +
                std::to_string(n));
            // Files and config are set up anew in each round, since a round may have saved one of
            // the files. Removing made.xml may fail because it is not there, which does not
            // matter.
            zyph_testing::writeFile(base, propertyFile({{"x", "1"}, {"y", "2"}}));
            zyph_testing::writeFile(top, propertyFile({{"x", "3"}}));
            std::remove(made.c_str());
            ZYPH::Config config;
            config.setAutomaticReload(true);
            prepare(config);
            bool worked = false;
            bool threw = false;
            bool complete;
            {
              // The block limits the failures to the work itself. The preparation before it and
              // the checks after it allocate memory too and must not be hit.
              FailingAllocations failing(n, persistent);
              // A failed allocation has to come back as an ordinary false. An exception that gets
              // out is caught here so that it can be reported together with the number of the
              // allocation.
              try {
                worked = work(config);
              } catch (...) {
                threw = true;
              }
              // Read while the object is still alive; true means that n lay beyond the last
              // allocation, so the run counts as complete.
              complete = !FailingAllocations::failed();
            }
            ASSERT_FALSE(threw);
            check(config, worked, complete);
            // Leaves the loop over n alone, so the sweep goes on with the persistent failures.
            if (complete) break;
          }
        }
      };

  // Building the stack: a file is either there, answering what it holds, or not there at all.
  sweep([](ZYPH::Config&) {},
        [&](ZYPH::Config& config) {
          // The result is stored first, so that top.xml is added even when base.xml failed. The
          // new file is created only after both succeeded.
          const bool added = config.addFile(base, true);
          return config.addFile(top, false) && added && config.addNewFile(made, "service");
        },
        [&](ZYPH::Config& config, bool worked, bool complete) {
          if (complete) {
            EXPECT_TRUE(worked);
          }
          std::string value;
          // "y" may be absent if base.xml failed to load, but if it is found it must be right. "x"
          // is 3 with top.xml loaded and 1 with base.xml alone.
          if (config.get("y", value)) {
            EXPECT_EQ("2", value);
          }
          if (config.get("x", value)) {
            EXPECT_TRUE(value == "1" || value == "3") << value;
          }
        });

  // Using it: whatever failed, the process answers what a fresh reader of the files finds.
  sweep(
      [&](ZYPH::Config& config) {
        ASSERT_TRUE(config.addFile(base, true));
        ASSERT_TRUE(config.addFile(top, true));
        // A new version, which the first lookup reloads.
        zyph_testing::writeFile(top, propertyFile({{"x", "3"}, {"w", "6"}}));
        // The new time makes top.xml differ from the version just loaded, so the reload takes
        // place inside the work, where the failures strike.
        zyph_testing::setModificationTime(top, 2000000);
      },
      [&](ZYPH::Config& config) {
        std::string value, baseValue;
        Values values;
        const bool set = config.set("x", "4") && config.set("z", "5");
        config.getValues(values);
        // A complete run ends with four properties: w is 6 from the new version, x is 4 and z is 5
        // from the sets, and y is 2 from base.xml.
        return config.get("y", value, baseValue) && set && values.size() == 4;
      },
      [&](ZYPH::Config& config, bool worked, bool complete) {
        if (complete) {
          EXPECT_TRUE(worked);
        }
        // Read without failures after the work. If the set of "x" failed, for instance, the disk
        // still holds 3 and the config must answer 3 as well, not the 4 it could not save.
        const Values disk = onDisk({base, top});
        for (const std::string& name : names) {
          std::string value;
          const bool found = config.get(name, value);
          const auto there = disk.find(name);
          // Compares presence in both directions: a property on disk must be found, and one that
          // is not on disk, such as "z" after a failed set, must not be.
          EXPECT_EQ(there != disk.end(), found) << name;
          if (found && there != disk.end()) {
            EXPECT_EQ(there->second, value) << name;
          }
        }
      });
}

}  // namespace
