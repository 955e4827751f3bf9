// The provider process's service object: logging configured, then the service initialised.
#include "host_defaults.h"
#include "zyph/service_provider.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <boost/filesystem.hpp>
#include <string>

#include "testing.h"
#include "zyph/log.h"

namespace {

// Default home of the service "system", which both tests start.
const std::string kHome = "/opt/korvat/var/lib/zyph/system";

class ServiceProviderTest : public zyph_testing::HostDefaults {
 protected:
  // Reads the file that the provider's own logging writes. Each test has to direct the log there
  // before it creates the provider.
  std::string log() const { return zyph_testing::readFile(m_dir.file("log")); }

  zyph_testing::TempDir m_dir;
};

TEST_F(ServiceProviderTest, HostWithoutTheServiceLogsAndRefusesReads) {
  zyph_testing::writeFile("/opt/korvat/etc/zyph/zyph.xml",
                          "<zyph><properties><property name=\"log_level\" value=\"debug\"/>"
                          "<property name=\"log_file\" value=\"" +
                              m_dir.file("log") + "\"/></properties></zyph>");
  ZYPH::ServiceProvider provider("system");
  EXPECT_EQ("system", ZYPH::g_zyph_log_module.str());
  EXPECT_EQ(ZYPH::LOG_DEBUG, ZYPH::g_zyph_log_level);

  std::string value = "stale";
  bool found = true;
  EXPECT_FALSE(provider.getProperty("vendor", value, found));
  EXPECT_FALSE(found);
  EXPECT_EQ("", value);

  const std::string text = log();
  const std::string lines[] = {
      "[DEBUG] Initialize ServiceProvider. service=system\n",
      "[ERROR] failed to load file (Failed to open file). file=" + kHome + "/service.xml\n",
      "[ERROR] Failed to initialize service configuration. service=system\n",
      "[WARN] Service is not initialized. name=system\n",
  };
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t next = text.find(line, at);
    ASSERT_NE(std::string::npos, next) << line << "in\n" << text;
    at = next;
  }
}

TEST_F(ServiceProviderTest, ServiceInPlaceServesItsProperties) {
  zyph_testing::writeFile(kHome + "/service.xml", "<ZYPH-service/>");
  zyph_testing::writeFile(kHome + "/provider/provider.xml",
                          zyph_testing::propertyFile({{"vendor", "Korvat"}}));
  setenv("ZYPH_LOG_LEVEL", "info", 1);
  setenv("ZYPH_LOG_FILE", m_dir.file("log").c_str(), 1);

  ::testing::internal::CaptureStderr();
  ZYPH::ServiceProvider provider("system");
  EXPECT_EQ("Failed to load ZYPH configuration file - /opt/korvat/etc/zyph/zyph.xml\n",
            ::testing::internal::GetCapturedStderr());
  EXPECT_EQ(ZYPH::LOG_INFO, ZYPH::g_zyph_log_level);

  std::string value;
  bool found = false;
  ASSERT_TRUE(provider.getProperty("vendor", value, found));
  EXPECT_TRUE(found);
  EXPECT_EQ("Korvat", value);
  EXPECT_TRUE(boost::filesystem::exists(kHome + "/provider/provider-runtime.xml"));
  EXPECT_TRUE(boost::filesystem::is_directory(kHome + "/data"));
  EXPECT_NE(std::string::npos,
            log().find("[INFO] creating new provider runtime configuration file. file=" + kHome +
                       "/provider/provider-runtime.xml\n"));
  EXPECT_EQ(std::string::npos, log().find("Initialize ServiceProvider"));
}

}  // namespace
