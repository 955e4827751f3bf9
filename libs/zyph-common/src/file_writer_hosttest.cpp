// Whole-file saves on small file systems that fail the way a host's can: full, out of inodes,
// read-only. Mounting them needs the sandbox's private mount namespace.
#include "zyph/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "testing.h"

namespace {

using zyph_testing::readFile;
using zyph_testing::TempDir;
using zyph_testing::writeFile;

// A tmpfs of its own, mounted with `options` over a fresh folder and gone with the object.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const std::string& options)
      : m_mounted(mount("zyph-small", m_dir.path().c_str(), "tmpfs", 0, options.c_str()) == 0) {}
  ~SmallFileSystem() {
    if (m_mounted) umount2(m_dir.path().c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return m_mounted; }
  const std::string& path() const { return m_dir.path(); }
  std::string file(const std::string& name) const { return m_dir.file(name); }

 private:
  TempDir m_dir;
  bool m_mounted;
};

// Writes a filler file until no block is left.
void useAllBlocks(const SmallFileSystem& fs) {
  int fd = open(fs.file("filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  const std::string chunk(4096, 'f');
  while (write(fd, chunk.data(), chunk.size()) > 0) {
  }
  EXPECT_EQ(ENOSPC, errno);
  close(fd);
}

// Makes empty files until no inode is left.
void useAllInodes(const SmallFileSystem& fs) {
  for (int i = 0;; ++i) {
    int fd =
        open(fs.file("inode." + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
      EXPECT_EQ(ENOSPC, errno);
      return;
    }
    close(fd);
  }
}

void remountReadOnly(const SmallFileSystem& fs) {
  ASSERT_EQ(0, mount(nullptr, fs.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr));
}

TEST(FileWriterHostTest, FailingFileSystemKeepsEveryOldFile) {
  struct Case {
    const char* what;
    const char* options;
    void (*exhaust)(const SmallFileSystem&);
    int error;
  } cases[] = {
      {"full", "size=64k", useAllBlocks, ENOSPC},
      {"out of inodes", "size=1m,nr_inodes=8", useAllInodes, ENOSPC},
      {"out of inodes and space", "size=64k,nr_inodes=8",
       [](const SmallFileSystem& fs) {
         useAllBlocks(fs);
         useAllInodes(fs);
       },
       ENOSPC},
      {"read-only", "size=1m", remountReadOnly, EROFS},
  };
  // More than a page each, so that a file cut short would show.
  const std::string oldContent = "old\n" + std::string(5000, 'o');
  const std::string newContent = "new\n" + std::string(16384, 'n');
  for (const Case& c : cases) {
    SmallFileSystem fs(c.options);
    if (!fs.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    writeFile(fs.file("kept"), oldContent);
    writeFile(fs.file("sub/kept"), oldContent);
    ASSERT_EQ(0, symlink("sub/kept", fs.file("link").c_str()));
    c.exhaust(fs);
    const std::set<std::string> before = zyph_testing::folderEntries(fs.path());

    for (const char* name : {"kept", "link", "sub/kept", "absent"}) {
      errno = 0;
      EXPECT_FALSE(ZYPH::replaceFileContent(fs.file(name), newContent)) << c.what << ": " << name;
      EXPECT_EQ(c.error, errno) << c.what << ": " << name;
    }
    for (const char* name : {"kept", "sub/kept"}) {
      const std::string now = readFile(fs.file(name));
      EXPECT_TRUE(now == oldContent)
          << c.what << ": " << name << " now holds " << now.size() << " bytes";
    }
    EXPECT_EQ(before, zyph_testing::folderEntries(fs.path())) << c.what;
    EXPECT_EQ((std::set<std::string>{"kept"}), zyph_testing::folderEntries(fs.file("sub")))
        << c.what;
  }
}

}  // namespace
