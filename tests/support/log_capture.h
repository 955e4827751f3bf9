// Sends the process's log lines, at debug level, to a private file for the life of the object.
#pragma once

#include <cstdio>
#include <string>

#include "testing.h"
#include "zyph/log.h"

namespace zyph_testing {

class LogCapture {
 public:
  LogCapture() {
    ZYPH::zyph_log_set_filename(file());
    ZYPH::zyph_log_set_level(ZYPH::LOG_DEBUG);
  }
  ~LogCapture() {
    ZYPH::zyph_log_set_filename("");
    ZYPH::zyph_log_set_level(ZYPH::LOG_WARNING);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Everything logged so far.
  std::string text() const { return readFile(file()); }
  // True when a logged line ends with `message`.
  bool logged(const std::string& message) const {
    return text().find(message + "\n") != std::string::npos;
  }
  void clear() const { std::remove(file().c_str()); }

 private:
  std::string file() const { return m_dir.file("log"); }

  TempDir m_dir;
};

}  // namespace zyph_testing
