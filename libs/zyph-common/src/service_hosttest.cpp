// Services in their default home directory below /opt/korvat/var/lib/zyph.
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <string>

#include "host_defaults.h"
#include "log_capture.h"
#include "testing.h"
#include "zyph/log.h"
#include "zyph/service.h"

namespace {

// Expected home of the service "x": the services root followed by the service name.
const std::string kHome = "/opt/korvat/var/lib/zyph/x";

class DefaultHomeTest : public zyph_testing::HostDefaults {
 protected:
  std::string log() const { return m_log.text(); }

  zyph_testing::LogCapture m_log;
};

TEST_F(DefaultHomeTest, ServiceWithoutPathLivesUnderTheServicesRoot) {
  zyph_testing::writeFile(kHome + "/service.xml", "<ZYPH-service/>");
  zyph_testing::writeFile(kHome + "/provider/provider.xml",
                          zyph_testing::propertyFile({{"a", "1"}}));
  ZYPH::Service service("x", "", true);
  EXPECT_EQ(kHome, service.getPath());

  std::string value;
  bool found = false;
  ASSERT_TRUE(service.getProperty("$SERVICE_HOME_PATH", value, found));
  EXPECT_EQ(kHome, value);
  ASSERT_TRUE(service.getProperty("$SERVICE_DATA_PATH", value, found));
  EXPECT_EQ(kHome + "/data", value);
  EXPECT_TRUE(boost::filesystem::is_directory(kHome + "/data"));
  ASSERT_TRUE(service.setProperty("a", "2"));
  EXPECT_NE(std::string::npos,
            zyph_testing::readFile(kHome + "/provider/provider-runtime.xml").find("\"2\""));
}

TEST_F(DefaultHomeTest, MissingServiceIsNamedWithItsDefaultHome) {
  ZYPH::Service service("absent", "", true);
  // The path is known even though initialising failed.
  EXPECT_EQ("/opt/korvat/var/lib/zyph/absent", service.getPath());
  EXPECT_NE(std::string::npos,
            log().find("[ERROR] Failed to init service configuration. service=absent, "
                       "path=/opt/korvat/var/lib/zyph/absent\n"));
  // A failed start must not create a home for a service that does not exist.
  EXPECT_FALSE(boost::filesystem::exists("/opt/korvat/var/lib/zyph/absent"));
}

}  // namespace
