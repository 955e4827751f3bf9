/*
 * Takes the log level and destination from the framework's XML file and then applies the
 * environment, which runs last so that it overrides the file and still counts when the file cannot
 * be loaded.
 */
#include <cstdio>
#include <string>

#include "zyph/config.h"
#include "zyph/log.h"

namespace ZYPH {

namespace {
constexpr const char kFrameworkConfigFile[] = "/opt/korvat/etc/zyph/zyph.xml";
}  // namespace

void zyph_log_loadconfig() {
  Config config;
  if (config.addFile(kFrameworkConfigFile, true)) {
    std::string level;
    std::string file;
    config.get("log_level", level);
    config.get("log_file", file);
    zyph_log_set_filename(file);
    zyph_log_set_level(level);
  } else {
    std::fprintf(stderr, "Failed to load ZYPH configuration file - %s\n", kFrameworkConfigFile);
  }
  zyph_log_loadenv();
}

}  // namespace ZYPH
