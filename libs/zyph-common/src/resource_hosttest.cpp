#include "zyph/resource.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <boost/filesystem.hpp>
#include <string>
#include <vector>

#include "testing.h"

namespace fs = boost::filesystem;
using ZYPH::Resource;

namespace {

// The last path is only what the symbolic links point to; getOSType does not look at it.
const char* const kLayoutPaths[] = {"/etc/network", "/etc/sysconfig/network-scripts",
                                    "/etc/sysconfig/network", "/etc/zyph-layout-target"};

void clearLayout() {
  for (const char* path : kLayoutPaths) {
    boost::system::error_code ignored;
    // Removes a link itself, not the directory it points to, which is why the target is listed
    // too.
    fs::remove_all(path, ignored);
  }
}

class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override { clearLayout(); }
  void TearDown() override {
    clearLayout();
    EXPECT_EQ(0, sethostname("zyph-sandbox", 12));
  }
};

TEST_F(ResourceTest, OSTypeFollowsTheFirstLayoutDirectory) {
  struct Case {
    const char* what;
    std::vector<std::string> directories;
    std::vector<std::string> files;
    std::vector<std::string> linksToDirectory;
    int expected;
  };
  const std::string debian = "/etc/network";
  const std::string redhat = "/etc/sysconfig/network-scripts";
  const std::string suse = "/etc/sysconfig/network";
  const Case cases[] = {
      {"nothing", {}, {}, {}, Resource::OS_UNKNOWN},
      {"debian", {debian}, {}, {}, Resource::OS_DEBIAN},
      {"debian wins", {debian, redhat, suse}, {}, {}, Resource::OS_DEBIAN},
      {"redhat", {redhat}, {}, {}, Resource::OS_REDHAT},
      {"redhat before suse", {redhat, suse}, {}, {}, Resource::OS_REDHAT},
      {"suse", {suse}, {}, {}, Resource::OS_SUSE},
      {"files do not count", {}, {debian, redhat, suse}, {}, Resource::OS_UNKNOWN},
      {"a file is skipped", {suse}, {debian}, {}, Resource::OS_SUSE},
      {"link to a directory", {"/etc/zyph-layout-target"}, {}, {debian}, Resource::OS_DEBIAN},
  };
  for (const Case& c : cases) {
    clearLayout();
    for (const std::string& d : c.directories) fs::create_directories(d);
    for (const std::string& f : c.files) zyph_testing::writeFile(f, "x\n");
    for (const std::string& l : c.linksToDirectory)
      fs::create_symlink("/etc/zyph-layout-target", l);
    EXPECT_EQ(Resource::getOSType(), c.expected) << c.what;
  }
}

TEST_F(ResourceTest, DanglingLinkDoesNotCount) {
  // The fixture has removed the target, so stat, which follows links, fails.
  fs::create_symlink("/etc/zyph-layout-target", "/etc/network");
  EXPECT_EQ(Resource::getOSType(), Resource::OS_UNKNOWN);
}

TEST_F(ResourceTest, ComputerNameIsTheKernelHostNameWhole) {
  // 64 bytes is the longest name the kernel takes.
  const std::string names[] = {"zyph-test-host", "a", std::string(63, 'h'), std::string(64, 'n'),
                               "host.example." + std::string(51, 'd')};
  // The last name has 13 + 51 = 64 bytes, so it fills the 65-byte buffer of getComputerName
  // together with its terminator.
  for (const std::string& name : names) {
    ASSERT_EQ(sethostname(name.c_str(), name.size()), 0) << name;
    EXPECT_EQ(Resource::getComputerName(), name);
  }
}

}  // namespace
