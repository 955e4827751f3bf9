// A process time zone for one test: TZ set to a rule that needs no zone file.
#pragma once

#include <time.h>

#include <cstdlib>
#include <string>

#include "testing.h"

namespace zyph_testing {

// Sets TZ to a POSIX rule such as "ZYX-9" (nine hours east of UTC) and TZDIR to an empty
// directory, so that nothing of the host's zone database is read, and restores both variables
// afterwards. The C library keeps the rule until the next tzset, which is left to whoever needs
// the host's zone again: calling it here would read the host's /etc/localtime.
class ScopedZone {
 public:
  explicit ScopedZone(const char* rule) {
    save("TZ", m_tz, m_had_tz);
    save("TZDIR", m_tzdir, m_had_tzdir);
    setenv("TZDIR", m_dir.path().c_str(), 1);
    setenv("TZ", rule, 1);
    tzset();
  }
  ~ScopedZone() {
    restore("TZ", m_tz, m_had_tz);
    restore("TZDIR", m_tzdir, m_had_tzdir);
  }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;

 private:
  static void save(const char* name, std::string& value, bool& had) {
    const char* current = std::getenv(name);
    had = current != nullptr;
    if (had) value = current;
  }
  static void restore(const char* name, const std::string& value, bool had) {
    if (had)
      setenv(name, value.c_str(), 1);
    else
      unsetenv(name);
  }

  TempDir m_dir;
  std::string m_tz, m_tzdir;
  bool m_had_tz = false, m_had_tzdir = false;
};

}  // namespace zyph_testing
