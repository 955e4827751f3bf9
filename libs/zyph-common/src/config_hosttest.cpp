// Saving property files on a full and on a read-only file system.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstring>
#include <string>

#include "testing.h"
#include "zyph/config.h"
#include "zyph/log.h"

namespace {

// Writes into the file until the file system is full.
void fill(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'x');
  // A short write still counts as progress, so the loop ends only at 0 or -1, when not even part
  // of a block fits.
  while (write(fd, block.data(), block.size()) > 0) {
  }
  // Checked before close, which may overwrite errno.
  EXPECT_EQ(ENOSPC, errno);
  close(fd);
}

TEST(ConfigSaveTest, FailedSaveLeavesTheOldFileWhole) {
  zyph_testing::TempDir dir;
  const std::string mountPoint = dir.file("small");
  boost::filesystem::create_directory(mountPoint);
  if (mount("zyph-small", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs: " << std::strerror(errno);
  }
  ZYPH::zyph_log_set_filename(dir.file("log"));
  ZYPH::zyph_log_set_level(ZYPH::LOG_ERROR);

  const std::string path = mountPoint + "/config.xml";
  const std::string old = zyph_testing::propertyFile({{"x", "1"}});
  zyph_testing::writeFile(path, old);
  ZYPH::Config config;
  ASSERT_TRUE(config.addFile(path, true));

  const std::string big(8192, 'y');
  fill(mountPoint + "/filler");
  EXPECT_FALSE(config.set("x", big));
  EXPECT_EQ(old, zyph_testing::readFile(path));
  EXPECT_NE(std::string::npos,
            zyph_testing::readFile(dir.file("log"))
                .find("[ERROR] failed to save file " + path + " (No space left on device)\n"));
  std::string value;
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ("1", value) << "the failed write is not in force";
  EXPECT_FALSE(config.addNewFile(path, "service"));
  EXPECT_EQ(old, zyph_testing::readFile(path));

  // With space again the same write is made.
  boost::filesystem::remove(mountPoint + "/filler");
  ASSERT_TRUE(config.set("x", big));
  const std::string saved = zyph_testing::readFile(path);
  EXPECT_EQ("<service>\n    <properties>\n        <property name=\"x\" value=\"" + big +
                "\" />\n    </properties>\n</service>\n",
            saved);

  ASSERT_EQ(0, mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr));
  EXPECT_FALSE(config.set("x", "2"));
  EXPECT_EQ(saved, zyph_testing::readFile(path));
  ASSERT_TRUE(config.get("x", value));
  EXPECT_EQ(big, value);
  EXPECT_FALSE(config.addNewFile(path, "service"));
  EXPECT_EQ(saved, zyph_testing::readFile(path));
  const std::string log = zyph_testing::readFile(dir.file("log"));
  EXPECT_NE(std::string::npos,
            log.find("[ERROR] failed to save file " + path + " (Read-only file system)\n"));
  EXPECT_NE(std::string::npos,
            log.find("[ERROR] failed to create new file " + path + " (Read-only file system)\n"));

  umount2(mountPoint.c_str(), MNT_DETACH);
  ZYPH::zyph_log_set_filename("");
  ZYPH::zyph_log_set_level(ZYPH::LOG_WARNING);
}

}  // namespace
