// Logging configured from /opt/korvat/etc/zyph/zyph.xml and the environment.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <boost/filesystem.hpp>
#include <string>

#include "host_defaults.h"
#include "testing.h"
#include "zyph/log.h"

namespace {

// Has to equal the path fixed in log_config.cpp, as zyph_log_loadconfig takes no path.
const char kConfigFile[] = "/opt/korvat/etc/zyph/zyph.xml";

std::string frameworkFile(const std::string& properties) {
  return "<zyph><properties>" + properties + "</properties></zyph>";
}

class LogConfigTest : public zyph_testing::HostDefaults {
 protected:
  // Runs the configuration and returns what it wrote on standard error.
  std::string loadConfig() {
    ::testing::internal::CaptureStderr();
    // Only standard error is captured, where both the load failure and a refused level are
    // reported.
    ZYPH::zyph_log_loadconfig();
    return ::testing::internal::GetCapturedStderr();
  }
};

TEST_F(LogConfigTest, FileSetsLevelAndDestination) {
  zyph_testing::writeFile(kConfigFile,
                          frameworkFile("<property name=\"log_level\" value=\"warn\"/>"
                                        "<property name=\"log_file\" value=\"stderr\"/>"
                                        "<property name=\"other\" value=\"x\"/>"));
  ZYPH::zyph_log_set_level(ZYPH::LOG_DEBUG);
  EXPECT_EQ("", loadConfig());
  EXPECT_EQ(ZYPH::LOG_WARNING, ZYPH::g_zyph_log_level);
  EXPECT_EQ("stderr", ZYPH::g_zyph_log_file_name.str());

  // A second call reads the file again.
  zyph_testing::writeFile(kConfigFile,
                          frameworkFile("<property name=\"log_level\" value=\"ERROR\"/>"
                                        "<property name=\"log_file\" value=\"/tmp/x.log\"/>"));
  EXPECT_EQ("", loadConfig());
  EXPECT_EQ(ZYPH::LOG_ERROR, ZYPH::g_zyph_log_level);
  EXPECT_EQ("/tmp/x.log", ZYPH::g_zyph_log_file_name.str());
}

TEST_F(LogConfigTest, EnvironmentOverridesTheFile) {
  zyph_testing::writeFile(kConfigFile,
                          frameworkFile("<property name=\"log_level\" value=\"error\"/>"
                                        "<property name=\"log_file\" value=\"/tmp/x.log\"/>"));
  setenv("ZYPH_LOG_LEVEL", "debug", 1);
  setenv("ZYPH_LOG_FILE", "", 1);
  loadConfig();
  EXPECT_EQ(ZYPH::LOG_DEBUG, ZYPH::g_zyph_log_level);
  EXPECT_EQ("", ZYPH::g_zyph_log_file_name.str());
}

TEST_F(LogConfigTest, FileWithoutThePropertiesClearsTheDestinationAndKeepsTheLevel) {
  zyph_testing::writeFile(kConfigFile, frameworkFile(""));
  // LOG_ERROR differs from the initial LOG_WARNING, so a reset to the default would be noticed.
  ZYPH::zyph_log_set_level(ZYPH::LOG_ERROR);
  ZYPH::zyph_log_set_filename("/tmp/earlier.log");
  // The missing properties arrive as empty texts. An empty name is a valid destination setting and
  // clears the earlier one, while an empty level is refused; the two spaces after the dash
  // surround that empty text.
  EXPECT_EQ("Invalid log level -  (valid: d/debug, i/info, w/warning/warn, e/error, n/none)\n",
            loadConfig());
  EXPECT_EQ(ZYPH::LOG_ERROR, ZYPH::g_zyph_log_level);
  EXPECT_EQ("", ZYPH::g_zyph_log_file_name.str());
}

TEST_F(LogConfigTest, MissingOrBrokenFileIsReportedAndTheEnvironmentStillApplies) {
  ZYPH::zyph_log_set_filename("/tmp/earlier.log");
  setenv("ZYPH_LOG_LEVEL", "i", 1);
  EXPECT_EQ("Failed to load ZYPH configuration file - /opt/korvat/etc/zyph/zyph.xml\n",
            loadConfig());
  EXPECT_EQ(ZYPH::LOG_INFO, ZYPH::g_zyph_log_level);
  EXPECT_EQ("/tmp/earlier.log", ZYPH::g_zyph_log_file_name.str());

  // The parse error goes where logging pointed before the call.
  unsetenv("ZYPH_LOG_LEVEL");
  ZYPH::zyph_log_set_filename("stderr");
  zyph_testing::writeFile(kConfigFile, "<zyph><properties>");
  const std::string err = loadConfig();
  const std::size_t parse = err.find("[ERROR] failed to load file /opt/korvat/etc/zyph/zyph.xml (");
  const std::size_t failed =
      err.find("Failed to load ZYPH configuration file - /opt/korvat/etc/zyph/zyph.xml\n");
  ASSERT_NE(std::string::npos, parse) << err;
  ASSERT_NE(std::string::npos, failed);
  EXPECT_LT(parse, failed);
  EXPECT_EQ(ZYPH::LOG_INFO, ZYPH::g_zyph_log_level);
}

}  // namespace
