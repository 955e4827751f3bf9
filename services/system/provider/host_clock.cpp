#include "host_clock.h"

#include <time.h>

#include <cstdlib>

namespace {

// The zone file that the C library reads when TZ is not set.
const char kLocaltime[] = "/etc/localtime";
const std::int64_t kNanosecondsPerSecond = 1000000000;

std::int64_t nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * kNanosecondsPerSecond + t.tv_nsec;
}

}  // namespace

std::int32_t HostClock::offsetAt(std::int64_t seconds) {
  const time_t instant = static_cast<time_t>(seconds);
  struct tm local;
  if (!localtime_r(&instant, &local)) return 0;
  return static_cast<std::int32_t>(local.tm_gmtoff / 60);
}

void HostClock::refreshZone() {
  // With TZ set, the zone comes from it and the C library reads it anew on each call.
  if (std::getenv("TZ") != nullptr) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_zoneRead = false;
    }
    tzset();
    return;
  }
  // The C library reads its zone file while holding its own lock, status query and all, so the
  // query is made here, outside any lock, and the library is asked only when the file changed.
  // It rereads the file itself only when device, inode or modification second differ.
  const ZYPH::FileStamp onDisk = ZYPH::FileStamp::of(kLocaltime);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_zoneRead && m_zoneFile.sameVersion(onDisk)) return;
  }
  tzset();
  // Recorded after the library's own query, which saw this version or a newer one.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_zoneFile = onDisk;
  m_zoneRead = true;
}

HostClock::Moment HostClock::now() {
  refreshZone();
  timespec real = {0, 0};
  clock_gettime(CLOCK_REALTIME, &real);
  Moment moment;
  moment.usec = static_cast<std::uint64_t>(real.tv_sec) * 1000000u +
                static_cast<std::uint64_t>(real.tv_nsec / 1000);
  moment.offset = offsetAt(real.tv_sec);
  return moment;
}

bool HostClock::bootTime(Moment& boot) {
  timespec real = {0, 0};
  timespec since_boot = {0, 0};
  if (clock_gettime(CLOCK_REALTIME, &real) != 0 || clock_gettime(CLOCK_BOOTTIME, &since_boot) != 0)
    return false;
  // The two readings are a few nanoseconds apart; rounding to the nearest second gives one value
  // for the whole boot.
  const std::int64_t booted = nanoseconds(real) - nanoseconds(since_boot);
  if (booted < 0) return false;
  const std::int64_t seconds = (booted + kNanosecondsPerSecond / 2) / kNanosecondsPerSecond;
  boot.usec = static_cast<std::uint64_t>(seconds) * 1000000u;
  boot.offset = offsetAt(seconds);
  return true;
}
