// The host's clock as the operating-system instance reports it: the current time, the boot
// time, and the offset of the host's time zone at each.
#pragma once

#include <cstdint>
#include <mutex>

#include "zyph/config.h"

class HostClock {
 public:
  // A moment: microseconds since the epoch (UTC), and the offset from UTC in minutes (east
  // positive) of the host's zone at that instant.
  struct Moment {
    std::uint64_t usec = 0;
    std::int32_t offset = 0;
  };

  // Brings the host's zone up to date (so that a change of TZ or /etc/localtime, by this process
  // or another, is seen at once) and then reads the current time. Safe from any thread; threads
  // wait for each other only while the zone is read anew.
  Moment now();
  // The boot time of this boot in whole seconds, the same on every call within one boot (unless
  // the clock is set), with the zone's offset at that instant; false when the boot clock cannot
  // be read. Uses the zone as the last call of `now` read it. Safe from any thread.
  static bool bootTime(Moment& boot);

 private:
  // The offset of the host's zone at `seconds` since the epoch, as the zone was last read.
  static std::int32_t offsetAt(std::int64_t seconds);
  // Has the C library read the zone anew unless /etc/localtime is the version it read last.
  void refreshZone();

  std::mutex m_mutex;       // guards the two below
  bool m_zoneRead = false;  // whether the zone was last read from /etc/localtime at m_zoneFile
  ZYPH::FileStamp m_zoneFile;
};
