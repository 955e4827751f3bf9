/*
 * Calls replaceFileContent on real files and checks content, mode, owner, links and errno
 * afterwards. Folder listings show whether a temporary file stayed behind. What root may do
 * differs from other users, so some tests or cases run for one of them and are skipped for the
 * other. Umask, signal handling and size limits belong to the process, so they are restored or
 * changed in a child.
 */
#include "zyph/file_writer.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "testing.h"

namespace {

using zyph_testing::readFile;
using zyph_testing::TempDir;
using zyph_testing::writeFile;

// Looks at a link itself rather than at its target, which lets the tests tell a kept link from one
// replaced by a file. On failure the fields are zero.
struct stat statOf(const std::string& path) {
  struct stat info = {};
  EXPECT_EQ(0, lstat(path.c_str(), &info)) << path;
  return info;
}

TEST(FileWriterTest, ReplacesContentAndKeepsMode) {
  TempDir dir;
  const std::string path = dir.file("f");
  // The explicit length of 12 keeps the zero byte and what follows it; without it the string would
  // end after "new".
  const std::string content = std::string("new\0content\n", 12) + std::string(100000, 'x');
  // 0444 binds everyone but root, for whom opening the file for writing would work too.
  for (mode_t mode : {0644, 0600, 0640, 0755, 02755, 04750, 0444}) {
    if (mode == 0444 && geteuid() != 0) continue;
    writeFile(path, "old content\n");
    ASSERT_EQ(0, chmod(path.c_str(), mode));
    EXPECT_TRUE(ZYPH::replaceFileContent(path, content)) << std::oct << mode;
    EXPECT_EQ(content, readFile(path));
    // 02755 and 04750 keep their set-ID bits because the mode is applied after both the write and
    // the change of owner, either of which can clear them.
    EXPECT_EQ(mode, statOf(path).st_mode & 07777) << std::oct << mode;
    EXPECT_EQ((std::set<std::string>{"f"}), zyph_testing::folderEntries(dir.path()));
  }
  // Empty content makes no write call at all, and the file must still end up empty.
  EXPECT_TRUE(ZYPH::replaceFileContent(path, ""));
  EXPECT_EQ("", readFile(path));
}

TEST(FileWriterTest, KeepsTheOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  TempDir dir;
  const std::string path = dir.file("f");
  writeFile(path, "old\n");
  ASSERT_EQ(0, chown(path.c_str(), 12345, 23456));
  // Comes after chown, which would clear the set-group-ID bit again.
  ASSERT_EQ(0, chmod(path.c_str(), 02750));
  EXPECT_TRUE(ZYPH::replaceFileContent(path, "new\n"));
  const struct stat info = statOf(path);
  EXPECT_EQ(12345u, info.st_uid);
  EXPECT_EQ(23456u, info.st_gid);
  EXPECT_EQ(02750u, info.st_mode & 07777);
}

TEST(FileWriterTest, NewFileTakesTheUmask) {
  TempDir dir;
  // Creation asks for 0666, so a umask of 027 leaves 0640 and a umask of 0 leaves 0666.
  const mode_t saved = umask(027);
  EXPECT_TRUE(ZYPH::replaceFileContent(dir.file("a"), "a\n"));
  umask(0);
  EXPECT_TRUE(ZYPH::replaceFileContent(dir.file("b"), "b\n"));
  umask(saved);
  EXPECT_EQ(0640u, statOf(dir.file("a")).st_mode & 07777);
  EXPECT_EQ(0666u, statOf(dir.file("b")).st_mode & 07777);
  EXPECT_EQ("a\n", readFile(dir.file("a")));
  EXPECT_EQ((std::set<std::string>{"a", "b"}), zyph_testing::folderEntries(dir.path()));
}

TEST(FileWriterTest, FollowsSymbolicLinks) {
  TempDir dir;
  writeFile(dir.file("real/target"), "old\n");
  ASSERT_EQ(0, chmod(dir.file("real/target").c_str(), 0640));
  ASSERT_EQ(0, symlink("real/target", dir.file("relative").c_str()));
  // Two hops, one absolute and one relative: chain leads to relative, and that to real/target,
  // resolved from the folder of the link.
  ASSERT_EQ(0, symlink(dir.file("relative").c_str(), dir.file("chain").c_str()));
  ASSERT_EQ(0, symlink("absent", dir.file("real/dangling").c_str()));

  EXPECT_TRUE(ZYPH::replaceFileContent(dir.file("chain"), "new\n"));
  EXPECT_EQ("new\n", readFile(dir.file("real/target")));
  // Renaming over the given path instead of the resolved one would turn the link into a regular
  // file.
  EXPECT_TRUE(S_ISLNK(statOf(dir.file("chain")).st_mode));
  EXPECT_TRUE(S_ISLNK(statOf(dir.file("relative")).st_mode));
  EXPECT_EQ(0640u, statOf(dir.file("real/target")).st_mode & 07777);

  // A dangling link is kept, and the file it names is made.
  EXPECT_TRUE(ZYPH::replaceFileContent(dir.file("real/dangling"), "made\n"));
  EXPECT_TRUE(S_ISLNK(statOf(dir.file("real/dangling")).st_mode));
  EXPECT_EQ("made\n", readFile(dir.file("real/absent")));
  EXPECT_EQ((std::set<std::string>{"absent", "dangling", "target"}),
            zyph_testing::folderEntries(dir.file("real")));
}

TEST(FileWriterTest, ReplacesAFileWithALongName) {
  TempDir dir;
  // The whole name with a temporary prefix and suffix would exceed what a folder can hold.
  const std::string path = dir.file(std::string(250, 'n'));
  writeFile(path, "old\n");
  ASSERT_EQ(0, chmod(path.c_str(), 0604));
  // The temporary name repeats 100 of the 250 characters, while the rename still goes to the full
  // name.
  EXPECT_TRUE(ZYPH::replaceFileContent(path, "new\n"));
  EXPECT_EQ("new\n", readFile(path));
  EXPECT_EQ(0604u, statOf(path).st_mode & 07777);
  EXPECT_EQ(1u, zyph_testing::folderEntries(dir.path()).size());
}

TEST(FileWriterTest, RefusesAFileTheCallerMayNotWrite) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
  TempDir dir;
  const std::string path = dir.file("f");
  writeFile(path, "old content\n");
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  // The folder is writable, so a rename would succeed; the access check refuses first, before a
  // temporary file is made.
  EXPECT_FALSE(ZYPH::replaceFileContent(path, "new"));
  EXPECT_EQ(EACCES, errno);
  EXPECT_EQ("old content\n", readFile(path));
  EXPECT_EQ((std::set<std::string>{"f"}), zyph_testing::folderEntries(dir.path()));
}

TEST(FileWriterTest, WritesInPlaceInAReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders";
  TempDir dir;
  const std::string path = dir.file("locked/f");
  writeFile(path, "old\n");
  ASSERT_EQ(0, chmod(dir.file("locked").c_str(), 0555));
  // No temporary file can be created here, so open fails with EACCES and the file, itself still
  // writable, is truncated and rewritten.
  const bool replaced = ZYPH::replaceFileContent(path, "new\n");
  // Write permission returns before the checks, so that the folder can be emptied whatever they
  // find.
  chmod(dir.file("locked").c_str(), 0755);
  EXPECT_TRUE(replaced);
  EXPECT_EQ("new\n", readFile(path));
}

TEST(FileWriterTest, FailedWritesAreReported) {
  TempDir dir;
  ASSERT_EQ(0, symlink("/dev/full", dir.file("full").c_str()));
  // A device is no regular file and is written in place, directly or through the link. Its ENOSPC
  // has to survive the close that follows the failed write.
  for (const std::string& path : {std::string("/dev/full"), dir.file("full")}) {
    errno = 0;
    EXPECT_FALSE(ZYPH::replaceFileContent(path, "x\n")) << path;
    EXPECT_EQ(ENOSPC, errno) << path;
  }
  EXPECT_TRUE(S_ISLNK(statOf(dir.file("full")).st_mode));

  // Three early failures: no folder to hold the temporary file, a folder that cannot be opened for
  // writing, and an empty path.
  EXPECT_FALSE(ZYPH::replaceFileContent(dir.file("missing/f"), "x\n"));
  EXPECT_FALSE(ZYPH::replaceFileContent(dir.path(), "x\n"));
  EXPECT_FALSE(ZYPH::replaceFileContent("", "x\n"));
  EXPECT_EQ((std::set<std::string>{"full"}), zyph_testing::folderEntries(dir.path()));
}

// Replaces the file with a file size limit below the new content; exits 0 when that is reported.
void replaceBeyondTheSizeLimit(const std::string& path) {
  // The signal would otherwise end the process at the limit; ignored, it lets write fail with
  // EFBIG.
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit;
  limit.rlim_cur = limit.rlim_max = 1024;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(2);
  // Of the 4096 bytes the first 1024 fit, so the failure comes partway through the temporary file.
  const bool replaced = ZYPH::replaceFileContent(path, std::string(4096, 'n'));
  std::exit(!replaced && errno == EFBIG ? 0 : 1);
}

TEST(FileWriterDeathTest, FailedReplacementKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.file("f");
  writeFile(path, "old\n");
  // Runs in a child, because the lowered limit and the ignored signal would affect later tests.
  // Exit code 2 would mean that the limit could not be set.
  EXPECT_EXIT(replaceBeyondTheSizeLimit(path), testing::ExitedWithCode(0), "");
  EXPECT_EQ("old\n", readFile(path));
  EXPECT_EQ((std::set<std::string>{"f"}), zyph_testing::folderEntries(dir.path()));
}

}  // namespace
