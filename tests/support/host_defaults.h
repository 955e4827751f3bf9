// A fixture for host tests of the framework: every test starts and ends on a host with no
// framework tree (/opt/korvat) and the logging settings of a fresh process. Only for programs
// that run inside the host sandbox.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include <boost/filesystem.hpp>

#include "zyph/log.h"

namespace zyph_testing {

// The reset runs in the constructor, before a derived fixture's members (such as a LogCapture)
// are made, and again in the destructor.
class HostDefaults : public ::testing::Test {
 protected:
  HostDefaults() { reset(); }
  ~HostDefaults() override { reset(); }

  // Removes /opt/korvat, ZYPH_LOG_LEVEL and ZYPH_LOG_FILE, and sets the log level to warning,
  // the destination to the standard streams and the default module to none.
  static void reset() {
    boost::filesystem::remove_all("/opt/korvat");
    unsetenv("ZYPH_LOG_LEVEL");
    unsetenv("ZYPH_LOG_FILE");
    ZYPH::zyph_log_set_level(ZYPH::LOG_WARNING);
    ZYPH::zyph_log_set_filename("");
    ZYPH::zyph_log_set_default_module("");
  }
};

}  // namespace zyph_testing
