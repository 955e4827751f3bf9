// Reporting an allocation failure at an interface of the XML file classes, which turns it into
// the interface's own failure result.
#pragma once

namespace ZYPH {

// Runs `log`, which writes one log line about a failure that was an allocation failure; a line
// that itself needs memory that is not there is given up.
template <class Log>
void logOutOfMemory(Log log) noexcept {
  try {
    log();
  } catch (...) {
  }
}

}  // namespace ZYPH
