/*
 * Runs real child processes through system_env, execute_no_wait and both forms of execute, then
 * compares statuses, captured output, log text and the files that the commands leave. The shell
 * forms report raw wait statuses, so exit 3 shows as 768, while the argv form decodes them.
 * Working directory, environment variables and descriptor limits belong to the whole process, so a
 * test that changes them either puts them back or works in a child that exits.
 */
#include "zyph/util.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>
#include <cstdlib>

#include <gtest/gtest.h>
#include <boost/filesystem.hpp>

#include "log_capture.h"
#include "testing.h"

namespace {

using zyph_testing::readFile;
using zyph_testing::TempDir;

// Resolves symbolic links, because pwd -P prints the physical path and a temporary folder may be
// reached through a link. The path must exist, or canonical throws.
std::string realPath(const std::string& path) {
  return boost::filesystem::canonical(path).string();
}

TEST(SystemEnvTest, WritesRunsAndRemovesTheScript) {
  TempDir dir;
  const std::string seen = dir.file("seen");
  // The script reports on itself while it runs, since it is gone once system_env returns: $0 gives
  // its path on the first line, then follow its mode and its text.
  const std::string command = "{ echo \"$0\"; stat -c %a \"$0\"; cat \"$0\"; } > '" + seen + "'";
  // The map iterates in byte order, so ZA comes before ZB and _z1 last, whatever the order here.
  // The names with a dot, a dollar sign or a leading digit are no shell names and get no export
  // line.
  const std::map<std::string, std::string> environment = {
      {"ZB", "it's"}, {"ZA", "plain"}, {"bad.key", "x"}, {"$Z", "x"}, {"1Z", "x"}, {"_z1", ""}};
  // The cd fails here, yet the result is 0: the script goes on after it, and its status is that of
  // its last command.
  EXPECT_EQ(0, ZYPH::Util::system_env(command, "/no/such dir", environment));

  const std::string out = readFile(seen);
  const std::string script = out.substr(out.find('\n') + 1);
  const std::string path = out.substr(0, out.find('\n'));
  EXPECT_TRUE(ZYPH::Util::match("/tmp/ZYPH[A-Za-z0-9]{6}", path)) << path;
  EXPECT_EQ(
      "700\n"
      "export ZA='plain'\n"
      "export ZB='it'\\''s'\n"
      "export _z1=''\n"
      "cd '/no/such dir'\n" +
          command + "\n",
      script);
  struct stat info;
  EXPECT_NE(0, stat(path.c_str(), &info)) << path << " is left behind";
}

TEST(SystemEnvTest, ValuesReachTheCommandExactly) {
  TempDir dir;
  const std::map<std::string, std::string> environment = {
      {"A", "two  words"},
      {"B", "it's; echo injected >&2"},
      {"C", "$HOME `id` $(id) \"q\" \\ *"},
      {"D", ""},
      {"E", "line\nbreak'"},
      {"bad.key", "x"},
  };
  // The relative name "out" also proves that the cd took effect. The bars make the empty value of
  // D visible, as two in a row.
  EXPECT_EQ(0, ZYPH::Util::system_env("printf '%s|' \"$A\" \"$B\" \"$C\" \"$D\" \"$E\" > out",
                                      dir.path(), environment));
  EXPECT_EQ("two  words|it's; echo injected >&2|$HOME `id` $(id) \"q\" \\ *||line\nbreak'|",
            readFile(dir.file("out")));
}

TEST(SystemEnvTest, DirectoryAndStatus) {
  TempDir dir;
  char cwd[4096];
  ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
  const std::string out = dir.file("pwd");

  EXPECT_EQ(0, ZYPH::Util::system_env("pwd -P > '" + out + "'", dir.path(), {}));
  EXPECT_EQ(realPath(dir.path()) + "\n", readFile(out));
  // A directory that cannot be entered: the command still runs where the caller is.
  EXPECT_EQ(0, ZYPH::Util::system_env("pwd -P > '" + out + "'", dir.file("absent"), {}));
  EXPECT_EQ(realPath(cwd) + "\n", readFile(out));

  // The wait status holds the exit code in its high byte: 3 * 256 = 768, and 1 * 256 = 256 for
  // false.
  EXPECT_EQ(768, ZYPH::Util::system_env("exit 3", "", {}));
  EXPECT_EQ(256, ZYPH::Util::system_env("false", "", {{"X", "1"}}));
}

// Directories whose names read as options of cd, as the previous directory or as names to look
// up along CDPATH: the command runs in the directory named, relative to the working directory.
TEST(SystemEnvTest, DirectoryOfAnyName) {
  TempDir dir;
  TempDir elsewhere;
  char cwd[4096];
  ASSERT_NE(nullptr, getcwd(cwd, sizeof cwd));
  const std::string names[] = {"-P", "-L", "-", "--", "-e", "sub"};
  // Each name exists in both folders, so a cd that picked the wrong one would still succeed and
  // give itself away by the path it prints.
  for (const std::string& name : names) {
    ASSERT_EQ(0, mkdir(dir.file(name).c_str(), 0700)) << name;
    ASSERT_EQ(0, mkdir(elsewhere.file(name).c_str(), 0700)) << name;
  }
  ASSERT_EQ(0, chdir(dir.path().c_str()));
  // With these set, a bare "cd -" would go to the other folder, and so would a bare "cd sub" by
  // way of CDPATH.
  setenv("OLDPWD", elsewhere.path().c_str(), 1);
  setenv("CDPATH", elsewhere.path().c_str(), 1);
  const std::string out = elsewhere.file("pwd");
  for (const std::string& name : names) {
    // Without this, a run that wrote nothing would leave the previous name's answer to be read.
    std::remove(out.c_str());
    EXPECT_EQ(0, ZYPH::Util::system_env("pwd -P > '" + out + "'", name, {})) << name;
    EXPECT_EQ(realPath(dir.file(name)) + "\n", readFile(out)) << name;
  }
  // An absolute directory takes the other branch of scriptText, which adds no "./" in front.
  EXPECT_EQ(0, ZYPH::Util::system_env("pwd -P > '" + out + "'", dir.file("-P"), {}));
  EXPECT_EQ(realPath(dir.file("-P")) + "\n", readFile(out));
  unsetenv("CDPATH");
  unsetenv("OLDPWD");
  ASSERT_EQ(0, chdir(cwd));
}

// The logged numbers are raw statuses from pclose: 3 * 256 = 768, 127 * 256 = 32512 for a command
// the shell cannot find, and plain 9 for a shell killed by signal 9.
TEST(ExecuteNoWaitTest, SucceedsOnlyWhenTheCommandDoes) {
  struct Case {
    const char* command;
    int result;
    const char* logged;
  } cases[] = {
      {"true", 0, ""},
      {"exit 3", -1, "[ERROR] Failed to execute exit 3 (status 768)\n"},
      {"/no/such/command", -1, "[ERROR] Failed to execute /no/such/command (status 32512)\n"},
      {"kill -9 $$", -1, "[ERROR] Failed to execute kill -9 $$ (status 9)\n"},
  };
  for (const Case& c : cases) {
    zyph_testing::LogCapture capture;
    EXPECT_EQ(c.result, ZYPH::Util::execute_no_wait(c.command)) << c.command;
    const std::string err = capture.text();
    if (*c.logged == '\0') {
      EXPECT_EQ(std::string::npos, err.find("Failed")) << err;
    } else {
      EXPECT_NE(std::string::npos, err.find(c.logged)) << err;
    }
  }
}

// Standard error stays out of the output. The 100000 zero bytes need many rounds of the 255-byte
// buffer and survive because each piece is appended with its length, not as a C string.
TEST(ExecuteTest, CollectsStandardOutput) {
  struct Case {
    const char* command;
    int status;
    std::string output;
  } cases[] = {
      {"printf 'a\\nb\\n'", 0, "a\nb\n"},
      {"printf x; echo err >&2; exit 2", 512, "x"},
      {"head -c 100000 /dev/zero", 0, std::string(100000, '\0')},
      {"kill -9 $$", 9, ""},
  };
  for (const Case& c : cases) {
    // Text from before the call must be gone, even when the command prints nothing.
    std::string output = "earlier";
    EXPECT_EQ(c.status, ZYPH::Util::execute(c.command, output)) << c.command;
    EXPECT_EQ(c.output, output) << c.command;
  }
}

// Runs both shell forms and a script with no descriptor left for a pipe or the script file;
// exits 0 when all three report it.
void runShellsWithoutDescriptors() {
  // A logged failure first, while descriptors are free: the sanitizers' type checks of the
  // logging call need a pipe of their own the first time they meet a type.
  ZYPH::Util::execute_no_wait("exit 1");
  struct rlimit limit;
  limit.rlim_cur = limit.rlim_max = 16;
  setrlimit(RLIMIT_NOFILE, &limit);
  // Takes up the descriptors left under the limit of 16, until open fails.
  while (open("/dev/null", O_RDONLY) >= 0) {
  }
  std::string output = "earlier";
  // The order of the calls is the order of the messages that the death test expects; the first
  // call that does not fail skips the rest.
  const bool failed = ZYPH::Util::execute_no_wait("true") == -1 &&
                      ZYPH::Util::execute("echo x", output) == -1 && output.empty() &&
                      ZYPH::Util::system_env("true", "", {}) == -1;
  _exit(failed ? 0 : 1);
}

// The limit stays within the child that EXPECT_EXIT starts. The last message ends without a path,
// which marks it as the failure of mkstemp: the later failures in system_env append the path.
TEST(ExecuteDeathTest, ShellThatCannotStartIsReported) {
  EXPECT_EXIT(runShellsWithoutDescriptors(), testing::ExitedWithCode(0),
              "Failed to execute true\n.*Failed to execute echo x\n.*Failed to create temp file\n");
}

TEST(ExecuteArgvTest, ReturnsTheExitCode) {
  setenv("ZYPH_EXECUTE_TEST", "inherited", 1);
  struct Case {
    std::vector<const char*> argv;
    int result;
  } cases[] = {
      {{"/bin/true"}, 0},
      {{"/bin/sh", "-c", "exit 2"}, 2},
      {{"/bin/sh", "-c", "exit $0", "5"}, 5},
      {{"/bin/sh", "-c", "test \"$ZYPH_EXECUTE_TEST\" = inherited"}, 0},
      {{"/bin/sh", "-c", "kill -9 $$"}, 128 + 9},
      {{"/bin/sh", "-c", "kill -TERM $$"}, 128 + 15},
      {{"sh", "-c", "exit 0"}, 127},  // no search along PATH
  };
  for (Case& c : cases) {
    // execv needs a null pointer after the last argument; the cases leave it out.
    c.argv.push_back(nullptr);
    EXPECT_EQ(c.result, ZYPH::Util::execute(c.argv.data())) << c.argv[0] << " " << c.argv.size();
  }
  unsetenv("ZYPH_EXECUTE_TEST");
}

TEST(ExecuteArgvTest, MissingProgramEndsOnlyTheChild) {
  TempDir dir;
  const char* argv[] = {"/no/such/program", nullptr};
  const pid_t parent = getpid();
  const int result = ZYPH::Util::execute(argv);
  // Were the child to come back here, it would leave its own process id too.
  FILE* record = std::fopen(dir.file("pids").c_str(), "a");
  // Append mode keeps both lines if two processes get here, where "w" would let one wipe out the
  // other's.
  ASSERT_NE(nullptr, record);
  std::fprintf(record, "%d\n", static_cast<int>(getpid()));
  std::fclose(record);
  // A child that came back must not go on to run the remaining tests as a second test program.
  if (getpid() != parent) std::_Exit(0);
  EXPECT_NE(0, result);
  EXPECT_EQ(std::to_string(parent) + "\n", readFile(dir.file("pids")));
}

}  // namespace
