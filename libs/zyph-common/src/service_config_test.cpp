#include "zyph/service_config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/filesystem.hpp>
#include <map>
#include <string>
#include <vector>

#include "log_capture.h"
#include "testing.h"
#include "zyph/log.h"

namespace {

using zyph_testing::propertyFile;

// A service home directory in a temporary directory; the log goes beside it.
class ServiceConfigTest : public ::testing::Test {
 protected:
  std::string log() const { return m_log.text(); }
  bool logged(const std::string& line) const { return m_log.logged(line); }

  std::string provider(const std::string& file) const { return m_home + "/provider/" + file; }
  // The modification time is fixed after writing, so it does not depend on when the test runs.
  void writeProvider(const std::string& file, const std::string& content) const {
    zyph_testing::writeFile(provider(file), content);
    zyph_testing::setModificationTime(provider(file), 1000000);
  }

  // Files named provider-runtime.xml.broken.* in the provider directory.
  std::vector<std::string> brokenCopies() const {
    std::vector<std::string> copies;
    for (const auto& entry : boost::filesystem::directory_iterator(m_home + "/provider")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("provider-runtime.xml.broken.", 0) == 0)
        copies.push_back(entry.path().string());
    }
    return copies;
  }

  zyph_testing::TempDir m_dir;
  zyph_testing::LogCapture m_log;
  // Must stay below m_dir: members are initialised in order of declaration, and this one is
  // computed from m_dir.
  const std::string m_home = m_dir.file("home");
};

TEST_F(ServiceConfigTest, RuntimeOverridesDeployOverridesMain) {
  // Each name tests another step of the order: a is in main and runtime, b in main and deploy, c
  // in all three. Expected are 2, "deploy" and "runtime".
  writeProvider("provider.xml", propertyFile({{"a", "1"}, {"b", "main"}, {"c", "main"}}));
  writeProvider("provider-deploy.xml", propertyFile({{"b", "deploy"}, {"c", "deploy"}}));
  writeProvider("provider-runtime.xml", propertyFile({{"a", "2"}, {"c", "runtime"}}));
  ZYPH::ServiceConfig config;
  ASSERT_TRUE(config.init(m_home));
  EXPECT_TRUE(config.isAutomaticReload());

  std::string value, base;
  ASSERT_TRUE(config.get("a", value, base));
  EXPECT_EQ("2", value);
  // The base value is what provider.xml gives, here 1 below the runtime file's 2.
  EXPECT_EQ("1", base);
  ASSERT_TRUE(config.get("b", value));
  EXPECT_EQ("deploy", value);

  std::map<std::string, std::string> values;
  config.getValues(values);
  // The full listing holds the two path entries beside the merged file values, with one value for
  // each name.
  EXPECT_EQ((std::map<std::string, std::string>{{"$SERVICE_DATA_PATH", m_home + "/data"},
                                                {"$SERVICE_HOME_PATH", m_home},
                                                {"a", "2"},
                                                {"b", "deploy"},
                                                {"c", "runtime"}}),
            values);
  EXPECT_TRUE(boost::filesystem::is_directory(m_home + "/data"));
}

TEST_F(ServiceConfigTest, DollarNamesAreThePathEntriesOnly) {
  // A property file entry whose name begins with "$" is never seen.
  writeProvider("provider.xml", propertyFile({{"$SERVICE_HOME_PATH", "file"}, {"$other", "file"}}));
  ZYPH::ServiceConfig config;
  ASSERT_TRUE(config.init(m_home));
  // init() has just created this file. Its text is kept to show later that refused sets do not
  // touch it.
  const std::string runtime = zyph_testing::readFile(provider("provider-runtime.xml"));

  // base starts with old text to show that reading a path entry empties it.
  std::string value, base = "stale";
  ASSERT_TRUE(config.get("$SERVICE_DATA_PATH", value, base));
  EXPECT_EQ(m_home + "/data", value);
  EXPECT_EQ("", base);
  ASSERT_TRUE(config.get("$SERVICE_HOME_PATH", value));
  EXPECT_EQ(m_home, value);
  EXPECT_TRUE(config.getEnv("$SERVICE_HOME_PATH", value));
  // The name must match exactly: without the "$" nothing is found, and value is emptied.
  EXPECT_FALSE(config.getEnv("SERVICE_HOME_PATH", value));
  EXPECT_EQ("", value);

  value = "stale";
  // provider.xml does have "$other", but the "$" sends the lookup to m_env, which does not.
  EXPECT_FALSE(config.get("$other", value));
  EXPECT_EQ("", value);

  // Comparing the whole log before and after shows that the two refusals are silent.
  const std::string before = log();
  EXPECT_FALSE(config.set("$SERVICE_HOME_PATH", "/elsewhere"));
  EXPECT_FALSE(config.set("$new", "x"));
  EXPECT_EQ(before, log());
  EXPECT_EQ(runtime, zyph_testing::readFile(provider("provider-runtime.xml")));
  ASSERT_TRUE(config.get("$SERVICE_HOME_PATH", value));
  EXPECT_EQ(m_home, value);
}

TEST_F(ServiceConfigTest, SetWritesTheRuntimeFileOnly) {
  writeProvider("provider.xml", propertyFile({{"b", "1"}}));
  writeProvider("provider-deploy.xml", propertyFile({{"d", "1"}}));
  const std::string main = zyph_testing::readFile(provider("provider.xml"));
  const std::string deploy = zyph_testing::readFile(provider("provider-deploy.xml"));
  ZYPH::ServiceConfig config;
  ASSERT_TRUE(config.init(m_home));

  // b comes from the main file and d from the deploy file, yet both new values must end up in the
  // runtime file.
  ASSERT_TRUE(config.set("b", "5"));
  ASSERT_TRUE(config.set("d", "6"));
  std::string value;
  ASSERT_TRUE(config.get("b", value));
  EXPECT_EQ("5", value);
  EXPECT_EQ(main, zyph_testing::readFile(provider("provider.xml")));
  EXPECT_EQ(deploy, zyph_testing::readFile(provider("provider-deploy.xml")));

  // A plain Config over the runtime file alone shows what that file holds: the two set values and
  // nothing copied from the other files.
  ZYPH::Config runtime;
  ASSERT_TRUE(runtime.addFile(provider("provider-runtime.xml"), true));
  std::map<std::string, std::string> values;
  runtime.getValues(values);
  EXPECT_EQ((std::map<std::string, std::string>{{"b", "5"}, {"d", "6"}}), values);
}

TEST_F(ServiceConfigTest, MissingRuntimeFileIsCreatedEmpty) {
  writeProvider("provider.xml", propertyFile({}));
  ZYPH::ServiceConfig config;
  ASSERT_TRUE(config.init(m_home));
  // The root element is the name that setUp hands to addNewFile, around an empty properties
  // element.
  EXPECT_EQ("<service>\n    <properties />\n</service>\n",
            zyph_testing::readFile(provider("provider-runtime.xml")));
  EXPECT_TRUE(logged("[INFO] creating new provider runtime configuration file. file=" +
                     provider("provider-runtime.xml")));
  EXPECT_TRUE(logged("[DEBUG] No provider deploy configuration file. file=" +
                     provider("provider-deploy.xml")));
  // A file that is merely absent is not taken, so moveAside must not have been called.
  EXPECT_TRUE(brokenCopies().empty());
  EXPECT_EQ(std::string::npos, log().find("aside"));
}

TEST_F(ServiceConfigTest, UnreadableRuntimeFileIsMovedAsideBeforeItIsReplaced) {
  writeProvider("provider.xml", propertyFile({{"a", "main"}}));
  const std::vector<std::string> contents = {
      "<service><properties><property name=\"a\" value=\"1\"", "<service><unfinished/></service>"};
  for (const std::string& content : contents) {
    writeProvider("provider-runtime.xml", content);
    ZYPH::ServiceConfig config;
    ASSERT_TRUE(config.init(m_home));
    std::string value;
    ASSERT_TRUE(config.get("a", value));
    EXPECT_EQ("main", value);
    ASSERT_TRUE(config.set("a", "new"));
  }

  // Both broken files survive under distinct names, even when made within the same second.
  std::vector<std::string> copies = brokenCopies();
  ASSERT_EQ(2u, copies.size());
  std::vector<std::string> saved;
  for (const std::string& copy : copies) {
    saved.push_back(zyph_testing::readFile(copy));
    EXPECT_TRUE(logged("[WARN] moved unreadable provider runtime configuration file aside. file=" +
                       provider("provider-runtime.xml") + ", saved=" + copy))
        << log();
  }
  std::sort(saved.begin(), saved.end());
  std::vector<std::string> expected = contents;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, saved);
  EXPECT_TRUE(logged("[INFO] creating new provider runtime configuration file. file=" +
                     provider("provider-runtime.xml")));
}

TEST_F(ServiceConfigTest, RuntimeFileThatAWriteWouldBreakKeepsItsSettings) {
  // The printer would quote the value, and its last byte would then take the closing quote into a
  // character: the written file would not load, and the next init would move it aside.
  writeProvider("provider.xml", propertyFile({{"a", "main"}}));
  // The value of a stands without quotes, and the reader accepts that. 0xC3 begins a two-byte
  // UTF-8 character, so it swallows whatever byte is written after it.
  const std::string runtime =
      "<?xml ?><service><properties><property name=\"a\" value=x\xC3/></properties></service>";
  writeProvider("provider-runtime.xml", runtime);
  {
    ZYPH::ServiceConfig config;
    ASSERT_TRUE(config.init(m_home));
    // b is harmless in itself, but saving it means writing the whole file, the value of a
    // included, so the set is refused.
    EXPECT_FALSE(config.set("b", "1"));
    EXPECT_TRUE(logged("[ERROR] failed to save file " + provider("provider-runtime.xml") +
                       " (the saved file would not read back the same)"))
        << log();
  }
  EXPECT_EQ(runtime, zyph_testing::readFile(provider("provider-runtime.xml")));
  // A second object loads the untouched file: a keeps its odd value, b never arrived, and nothing
  // was moved aside.
  ZYPH::ServiceConfig again;
  ASSERT_TRUE(again.init(m_home));
  std::string value;
  ASSERT_TRUE(again.get("a", value));
  EXPECT_EQ("x\xC3", value);
  EXPECT_FALSE(again.get("b", value));
  EXPECT_TRUE(brokenCopies().empty());
}

TEST_F(ServiceConfigTest, UnreadableRuntimeFileThatCannotBeMovedIsNotOverwritten) {
  if (geteuid() == 0) GTEST_SKIP() << "directory permissions do not bind root";
  writeProvider("provider.xml", propertyFile({{"a", "main"}}));
  writeProvider("provider-runtime.xml", "<service><properties>");
  // Renaming an entry needs write permission on its directory. Mode 0555 takes that away but still
  // lets the files be read, so moveAside fails while provider.xml loads.
  ASSERT_EQ(0, chmod((m_home + "/provider").c_str(), 0555));
  ZYPH::ServiceConfig config;
  const bool initialised = config.init(m_home);
  // Restored before the checks, so the directory is writable again whatever they find.
  chmod((m_home + "/provider").c_str(), 0755);

  EXPECT_FALSE(initialised);
  EXPECT_EQ("<service><properties>", zyph_testing::readFile(provider("provider-runtime.xml")));
  EXPECT_TRUE(logged("[ERROR] Failed to create provider runtime configuration file. file=" +
                     provider("provider-runtime.xml")));
  std::string value;
  // init() returned false, but the main file had been added before the runtime file failed, so its
  // values are still served.
  ASSERT_TRUE(config.get("a", value));
  EXPECT_EQ("main", value);
}

TEST_F(ServiceConfigTest, WithoutMainFileNothingIsSetUp) {
  ZYPH::ServiceConfig config;
  EXPECT_FALSE(config.init(m_home));
  EXPECT_TRUE(
      logged("[WARN] No main provider configuration file. file=" + provider("provider.xml")));
  EXPECT_FALSE(boost::filesystem::exists(provider("provider-runtime.xml")));
  EXPECT_FALSE(boost::filesystem::exists(m_home + "/data"));

  std::string value;
  EXPECT_FALSE(config.get("$SERVICE_HOME_PATH", value));
  EXPECT_FALSE(config.set("a", "1"));
  EXPECT_TRUE(logged("[ERROR] file list is empty"));
}

TEST_F(ServiceConfigTest, DeployFileCreatedAfterInitIsSeen) {
  writeProvider("provider.xml", propertyFile({{"a", "main"}}));
  ZYPH::ServiceConfig config;
  ASSERT_TRUE(config.init(m_home));
  // The file was absent when init() tried to add it. A later get must pick it up without a second
  // init().
  writeProvider("provider-deploy.xml", propertyFile({{"a", "deploy"}}));
  std::string value;
  ASSERT_TRUE(config.get("a", value));
  EXPECT_EQ("deploy", value);
}

TEST_F(ServiceConfigTest, DataPathTakenByAFileFailsInitButLookupsWork) {
  writeProvider("provider.xml", propertyFile({{"a", "main"}}));
  // A plain file on the data path makes create_directories throw. By then m_env is filled and the
  // files are added, so only the result of init() suffers.
  zyph_testing::writeFile(m_home + "/data", "not a directory");
  ZYPH::ServiceConfig config;
  EXPECT_FALSE(config.init(m_home));
  // Only the fixed part is compared, because the rest is the system's own error text.
  EXPECT_NE(std::string::npos,
            log().find("[ERROR] Exception while creating directory " + m_home + "/data : "));
  std::string value;
  ASSERT_TRUE(config.get("a", value));
  EXPECT_EQ("main", value);
  ASSERT_TRUE(config.get("$SERVICE_DATA_PATH", value));
  EXPECT_EQ(m_home + "/data", value);
}

}  // namespace
