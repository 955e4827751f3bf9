#include "host_clock.h"

#include <time.h>

namespace {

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

HostClock::Moment HostClock::now() {
  tzset();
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
