#include "zyph/log.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "testing.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;
using zyph_testing::readFile;
using zyph_testing::TempDir;

// Begins with a space so that it can follow the refused text directly, even an empty one.
const std::string kValidLevels = " (valid: d/debug, i/info, w/warning/warn, e/error, n/none)";

// Starts every test from the settings of a freshly loaded library.
class LogTest : public testing::Test {
 protected:
  void SetUp() override { reset(); }
  // Variables set by one test would otherwise still be there for the next one that loads the
  // environment.
  void TearDown() override {
    reset();
    unsetenv("ZYPH_LOG_LEVEL");
    unsetenv("ZYPH_LOG_FILE");
    unsetenv("ZYPH_TRAP");
  }
  // Assigns the globals directly and not through the setters, so a fault in a setter cannot spoil
  // the starting point.
  static void reset() {
    ZYPH::g_zyph_log_level = ZYPH::LOG_WARNING;
    ZYPH::g_zyph_log_file_name = "";
    ZYPH::g_zyph_log_module = "";
  }
  // Goes past the macros and so past the threshold: with LOG_WARNING in force a LOG_DEBUG message
  // is still written.
  static void message(int level, const char* text) {
    ZYPH::zyph_log_message(level, nullptr, __FILE__, __LINE__, __func__, text);
  }

  // GoogleTest builds a new fixture object for each test, so each one gets a folder of its own.
  TempDir m_dir;
};

// The time stamp of a line written now: local time by the offset of the time of day.
std::string stampNow() {
  struct timeval now;
  struct timezone zone;
  gettimeofday(&now, &zone);
  // The same steps as in zyph_log_message, so both give the same text within one second.
  time_t t = now.tv_sec - static_cast<time_t>(zone.tz_minuteswest) * 60;
  struct tm parts;
  gmtime_r(&t, &parts);
  char stamp[20];
  std::strftime(stamp, sizeof stamp, "%d/%m/%Y %H:%M:%S", &parts);
  return stamp;
}

TEST_F(LogTest, LineForm) {
  const std::string path = m_dir.file("log");
  ZYPH::zyph_log_set_filename(path);
  ZYPH::zyph_log_set_default_module("system");
  // 7 and -1 are no levels; they are written all the same, under the name "unknown".
  const int levels[] = {0, 1, 2, 3, 7, -1};
  const char* names[] = {"DEBUG", "INFO", "WARN", "ERROR", "unknown", "unknown"};
  std::string expected;
  for (int i = 0; i < 6; ++i) {
    // The second may change while the message is written, so the line may carry the stamp taken
    // before or the one taken after.
    const std::string before = stampNow();
    message(levels[i], "file list is empty");
    const std::string after = stampNow();
    const std::string tail = std::string(" [") + names[i] + "] file list is empty\n";
    // The file grows with each message; cutting off the length of the lines already accepted
    // leaves just the new one.
    const std::string written = readFile(path).substr(expected.size());
    EXPECT_TRUE(written == before + tail || written == after + tail) << written;
    expected += written;
  }
  // The default module is stored but does not appear in the line.
  EXPECT_EQ(std::string::npos, expected.find("system"));
  EXPECT_EQ("system", ZYPH::g_zyph_log_module.str());
}

// The settings read as std::string wherever code written for one reads them.
TEST(LogText, ReadsLikeAString) {
  ZYPH::LogText text;
  EXPECT_TRUE(text.empty());
  text = std::string("stdout");
  const std::string copy = text;
  EXPECT_EQ(copy, "stdout");
  EXPECT_TRUE(text == "stdout" && "stdout" == text && text == copy && copy == text);
  EXPECT_TRUE(text != "stderr" && "stderr" != text && text != std::string() &&
              std::string() != text);
  EXPECT_EQ(text, "stdout");
  std::ostringstream out;
  out << text;
  EXPECT_EQ(out.str(), "stdout");
  text = std::string(ZYPH::LogText::kCapacity + 10, 'x');
  EXPECT_EQ(std::string(text).size(), ZYPH::LogText::kCapacity - 1);
}

TEST_F(LogTest, StreamByLevelAndDestination) {
  struct Case {
    const char* destination;
    int level;
    bool toStderr;
  } cases[] = {
      {"", ZYPH::LOG_DEBUG, false},       {"", ZYPH::LOG_INFO, false},       {"", -1, false},
      {"", ZYPH::LOG_WARNING, true},      {"", ZYPH::LOG_ERROR, true},       {"", 9, true},
      {"stdout", ZYPH::LOG_ERROR, false}, {"stderr", ZYPH::LOG_DEBUG, true},
  };
  for (const Case& c : cases) {
    ZYPH::zyph_log_set_filename(c.destination);
    CaptureStdout();
    CaptureStderr();
    message(c.level, "routed");
    const std::string err = GetCapturedStderr();
    const std::string out = GetCapturedStdout();
    const std::string& expected = c.toStderr ? err : out;
    const std::string& other = c.toStderr ? out : err;
    EXPECT_NE(std::string::npos, expected.find("] routed\n")) << c.destination << c.level;
    EXPECT_EQ("", other) << c.destination << c.level;
  }
}

TEST_F(LogTest, FileIsAppendedAndRecreated) {
  const std::string path = m_dir.file("log");
  zyph_testing::writeFile(path, "kept\n");
  ZYPH::zyph_log_set_filename(path);
  CaptureStdout();
  CaptureStderr();
  message(ZYPH::LOG_ERROR, "one");
  // Written although LOG_DEBUG lies below the threshold, since the call is direct.
  message(ZYPH::LOG_DEBUG, "two");
  const std::string text = readFile(path);
  // At position 0 the earlier content is still in front, so the file was appended to and not
  // truncated.
  EXPECT_EQ(0u, text.find("kept\n"));
  EXPECT_NE(std::string::npos, text.find(" [ERROR] one\n"));
  EXPECT_NE(std::string::npos, text.find(" [DEBUG] two\n"));
  // The next message opens the path again and so makes a new file; a stream kept open would go on
  // writing to the removed one.
  ASSERT_EQ(0, unlink(path.c_str()));
  message(ZYPH::LOG_INFO, "three");
  // Nothing on either stream: the messages went to the file alone, without complaint.
  EXPECT_EQ("", GetCapturedStderr());
  EXPECT_EQ("", GetCapturedStdout());
  const std::string again = readFile(path);
  EXPECT_EQ(std::string::npos, again.find("one"));
  EXPECT_NE(std::string::npos, again.find(" [INFO] three\n"));
}

TEST_F(LogTest, DestinationNamesAreCaseSensitive) {
  char cwd[4096];
  ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
  // "STDOUT" is a relative path here, so the working folder decides where the file appears.
  ASSERT_EQ(0, chdir(m_dir.path().c_str()));
  ZYPH::zyph_log_set_filename("STDOUT");
  CaptureStdout();
  message(ZYPH::LOG_INFO, "to a file");
  const std::string out = GetCapturedStdout();
  // Goes back before the other checks, as the working folder is shared by the whole process.
  ASSERT_EQ(0, chdir(cwd));
  EXPECT_EQ("", out);
  EXPECT_NE(std::string::npos, readFile(m_dir.file("STDOUT")).find("[INFO] to a file\n"));
}

TEST_F(LogTest, UnopenableFileFallsBackToTheStandardStreams) {
  const std::string path = m_dir.file("missing/log");
  ZYPH::zyph_log_set_filename(path);
  CaptureStdout();
  CaptureStderr();
  message(ZYPH::LOG_INFO, "info");
  message(ZYPH::LOG_ERROR, "error");
  const std::string err = GetCapturedStderr();
  const std::string out = GetCapturedStdout();
  const std::string complaint = "Couldn't open log file " + path + "\n";
  EXPECT_EQ(0u, err.find(complaint)) << err;
  // The search from position 1 passes over the first complaint and finds a second: the open is
  // tried and reported for each message.
  EXPECT_NE(std::string::npos, err.find(complaint, 1)) << err;
  EXPECT_NE(std::string::npos, err.find("[ERROR] error\n")) << err;
  // Case matters here: neither the complaint nor the [ERROR] line holds "info", so a match would
  // be the first message on the wrong stream.
  EXPECT_EQ(std::string::npos, err.find("info")) << err;
  EXPECT_NE(std::string::npos, out.find("[INFO] info\n")) << out;
}

// A destination too long to hold would name another file once cut: it is refused like a file
// that cannot be opened, and nothing is written to any file.
TEST_F(LogTest, TooLongDestinationIsRefused) {
  // Folders deep enough that the first 4,095 bytes of the destination name a file that could be
  // made.
  std::string folder = m_dir.path();
  while (folder.size() < 3900) {
    folder += "/" + std::string(200, 'd');
    ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
  }
  const std::string held =
      folder + "/" + std::string(ZYPH::LogText::kCapacity - 2 - folder.size(), 'f');
  ASSERT_EQ(ZYPH::LogText::kCapacity - 1, held.size());

  ZYPH::zyph_log_set_filename(held + "tail");
  CaptureStdout();
  CaptureStderr();
  message(ZYPH::LOG_ERROR, "error");
  message(ZYPH::LOG_INFO, "info");
  const std::string err = GetCapturedStderr();
  const std::string out = GetCapturedStdout();
  const std::string complaint = "Couldn't open log file " + held + "...\n";
  EXPECT_EQ(0u, err.find(complaint)) << err.substr(0, 100);
  EXPECT_NE(std::string::npos, err.find(complaint + stampNow().substr(0, 10)));
  EXPECT_NE(std::string::npos, err.find("] error\n"));
  EXPECT_NE(std::string::npos, out.find("] info\n"));
  EXPECT_EQ(std::set<std::string>{}, zyph_testing::folderEntries(folder));

  // A destination that fits is a file like any other.
  ZYPH::zyph_log_set_filename(held);
  message(ZYPH::LOG_ERROR, "kept");
  EXPECT_NE(std::string::npos, readFile(held).find("] kept\n"));
}

// No value forges a line: control characters are written escaped, everything else as it is.
TEST_F(LogTest, ControlCharactersAreEscaped) {
  const std::string path = m_dir.file("log");
  ZYPH::zyph_log_set_filename(path);
  // `message` holds the raw bytes and `written` the text expected in the log. The last case shows
  // that a backslash and bytes above 0x7f stay as they are.
  struct Case {
    std::string message;
    std::string written;
  } cases[] = {
      {"service=nl\n[FAKE] injected", "service=nl\\n[FAKE] injected"},
      {"a\r\nb\tc", "a\\r\\nb\\tc"},
      {"\x1b[31mred\x7f\x01", "\\x1b[31mred\\x7f\\x01"},
      {"back\\slash \xc3\xa4 as is", "back\\slash \xc3\xa4 as is"},
  };
  for (const Case& c : cases) {
    // Starts each case with no file, so the text read back is a single line.
    std::remove(path.c_str());
    message(ZYPH::LOG_ERROR, c.message.c_str());
    const std::string text = readFile(path);
    // The stamp has a space at position 10, between date and time; searching from 11 finds the one
    // that ends the stamp, and the rest can be compared whole.
    EXPECT_EQ(" [ERROR] " + c.written + "\n", text.substr(text.find(' ', 11))) << c.written;
  }

  // The same for the path and level on standard error.
  ZYPH::zyph_log_set_filename(m_dir.file("no\nsuch/log"));
  // The message falls back to stdout when its file cannot be opened; the capture keeps that line
  // out of the test's own output.
  CaptureStdout();
  CaptureStderr();
  message(ZYPH::LOG_INFO, "x");
  ZYPH::zyph_log_set_level(std::string("x\n[FAKE]"));
  // A single comparison covers both complaints: the line feeds in the path and in the level come
  // out as a backslash and "n", and only the two real line ends remain.
  EXPECT_EQ("Couldn't open log file " + m_dir.file("no\\nsuch/log") + "\n" +
                "Invalid log level - x\\n[FAKE]" + kValidLevels + "\n",
            GetCapturedStderr());
  // The text is not needed, but the capture has to be ended.
  GetCapturedStdout();
}

TEST_F(LogTest, SetLevelByNumber) {
  for (int level = 0; level <= 4; ++level) {
    ZYPH::zyph_log_set_level(level);
    EXPECT_EQ(level, ZYPH::g_zyph_log_level);
  }
  for (int bad : {5, -1, 100}) {
    // Put back to 1 for each bad number, so a level that was changed would show below.
    ZYPH::zyph_log_set_level(1);
    CaptureStderr();
    ZYPH::zyph_log_set_level(bad);
    // Unlike the complaint about a text, this one lists no valid forms.
    EXPECT_EQ("Invalid log level - " + std::to_string(bad) + "\n", GetCapturedStderr());
    EXPECT_EQ(1, ZYPH::g_zyph_log_level);
  }
}

TEST_F(LogTest, SetLevelByText) {
  struct Case {
    const char* text;
    int level;
  } cases[] = {
      {"n", 4},      {"NONE", 4},   {"N", 4},        {"d", 0},        {"Debug", 0},
      {"i", 1},      {"INFO", 1},   {"w", 2},        {"WARNING", 2},  {"wArN", 2},
      {"e", 3},      {"error", 3},  {"verbose", -1}, {"Verbose", -1}, {"", -1},
      {" warn", -1}, {"warn ", -1}, {"3", -1},       {"inf", -1},
  };
  for (const Case& c : cases) {
    const int before = c.level == ZYPH::LOG_DEBUG ? ZYPH::LOG_ERROR : ZYPH::LOG_DEBUG;
    ZYPH::g_zyph_log_level = before;
    CaptureStderr();
    ZYPH::zyph_log_set_level(std::string(c.text));
    const std::string err = GetCapturedStderr();
    if (c.level < 0) {
      EXPECT_EQ(std::string("Invalid log level - ") + c.text + kValidLevels + "\n", err);
      EXPECT_EQ(before, ZYPH::g_zyph_log_level) << c.text;
    } else {
      EXPECT_EQ("", err) << c.text;
      EXPECT_EQ(c.level, ZYPH::g_zyph_log_level) << c.text;
    }
  }
}

TEST_F(LogTest, ThresholdIsTestedBeforeComposing) {
  const std::string path = m_dir.file("log");
  ZYPH::zyph_log_set_filename(path);
  int composed = 0;
  // Counts how often a macro evaluates its argument; a call below the threshold must not run it at
  // all.
  auto part = [&composed](const char* text) {
    ++composed;
    return text;
  };

  ZYPH::zyph_log_set_level(ZYPH::LOG_ERROR);
  ZYPH_LOG_DEBUG(part("debug"));
  ZYPH_LOG_INFO(part("info"));
  ZYPH_LOG_WARNING(part("warning"));
  EXPECT_EQ(0, composed);
  ZYPH_LOG_ERROR("name=" << part("x") << " count=" << 3);
  // Exactly one more: the argument of a written message is evaluated once.
  EXPECT_EQ(1, composed);

  // LOG_NONE lies above LOG_ERROR, so even errors are dropped without being composed.
  ZYPH::zyph_log_set_level(ZYPH::LOG_NONE);
  ZYPH_LOG_ERROR(part("none"));
  EXPECT_EQ(1, composed);
  // The function itself has no threshold, so this line is written although logging is silenced.
  message(ZYPH::LOG_DEBUG, "direct");

  ZYPH::zyph_log_set_level(ZYPH::LOG_DEBUG);
  ZYPH_LOG_DEBUG("debug " << 1.5);

  const std::string text = readFile(path);
  EXPECT_NE(std::string::npos, text.find(" [ERROR] name=x count=3\n")) << text;
  EXPECT_NE(std::string::npos, text.find(" [DEBUG] direct\n")) << text;
  EXPECT_NE(std::string::npos, text.find(" [DEBUG] debug 1.5\n")) << text;
  // Looks for the message texts in lower case; level names are written in capitals and cannot
  // match.
  EXPECT_EQ(std::string::npos, text.find("none"));
  EXPECT_EQ(std::string::npos, text.find("warning"));
}

TEST_F(LogTest, LoadEnvironment) {
  const std::string path = m_dir.file("log");
  ZYPH::zyph_log_set_filename("stderr");
  // With neither variable set, both settings stay as they are.
  ZYPH::zyph_log_loadenv();
  EXPECT_EQ(ZYPH::LOG_WARNING, ZYPH::g_zyph_log_level);
  EXPECT_EQ("stderr", ZYPH::g_zyph_log_file_name.str());

  // Mixed case on purpose, since the value goes through the same text setter as any other level.
  setenv("ZYPH_LOG_LEVEL", "Error", 1);
  setenv("ZYPH_LOG_FILE", path.c_str(), 1);
  ZYPH::zyph_log_loadenv();
  EXPECT_EQ(ZYPH::LOG_ERROR, ZYPH::g_zyph_log_level);
  EXPECT_EQ(path, ZYPH::g_zyph_log_file_name.str());

  // Set but empty: the empty text is passed on.
  setenv("ZYPH_LOG_LEVEL", "", 1);
  setenv("ZYPH_LOG_FILE", "", 1);
  CaptureStderr();
  ZYPH::zyph_log_loadenv();
  EXPECT_EQ("Invalid log level - " + kValidLevels + "\n", GetCapturedStderr());
  // The empty level is refused and LOG_ERROR stays, while the empty file name is taken as no
  // destination.
  EXPECT_EQ(ZYPH::LOG_ERROR, ZYPH::g_zyph_log_level);
  EXPECT_TRUE(ZYPH::g_zyph_log_file_name.empty());
}

using LogDeathTest = LogTest;

TEST_F(LogDeathTest, TrapOnlyAtTheNamedPoint) {
  ZYPH::zyph_trap(0);  // not set: nothing happens
  setenv("ZYPH_TRAP", "7", 1);
  ZYPH::zyph_trap(8);
  ZYPH::zyph_trap(0);
  // EXPECT_EXIT runs the call in a child process, so the signal ends the child and not the test
  // run.
  EXPECT_EXIT(ZYPH::zyph_trap(7), testing::KilledBySignal(SIGTRAP), "");

  setenv("ZYPH_TRAP", "12abc", 1);
  // Only the leading digits are read, so "12abc" names point 12.
  EXPECT_EXIT(ZYPH::zyph_trap(12), testing::KilledBySignal(SIGTRAP), "");
  setenv("ZYPH_TRAP", "abc", 1);
  // A text without digits reads as 0, so point 7 passes and only point 0 traps. The plain calls
  // run in the test process itself, where an unexpected trap would end the whole run.
  ZYPH::zyph_trap(7);
  EXPECT_EXIT(ZYPH::zyph_trap(0), testing::KilledBySignal(SIGTRAP), "");
}

}  // namespace
