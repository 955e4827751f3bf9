// Date-times: the text forms both ways, offsets on either side of UTC, intervals, leap days, and
// the current time.
#include <sys/time.h>

#include <ctime>

#include <gtest/gtest.h>

#include "cimple/Datetime.h"
#include "scoped_zone.h"

namespace {

using cimple::Datetime;
using cimple::uint64;
using zyph_testing::ScopedZone;

const uint64 kSec = 1000000;

// In a process whose zone has the stamp's offset, the text is the stamp's local time.
TEST(Datetime, TimeStampsReadAndWriteTheirCimText) {
  const struct {
    uint64 seconds;
    uint64 micros;
    int offset;
    const char* zone;
    const char* text;
  } cases[] = {
      {0, 0, 0, "UTC0", "19700101000000.000000+000"},
      {0, 0, -300, "ZYX+5", "19691231190000.000000-300"},  // local time before the epoch
      {0, 0, 60, "ZYX-1", "19700101010000.000000+060"},
      {1709227800, 0, -300, "ZYX+5", "20240229123000.000000-300"},  // a leap day
      {1709227800, 123456, 330, "ZYX-5:30", "20240229230000.123456+330"},
      {951782400, 999999, 0, "UTC0", "20000229000000.999999+000"},  // the 400-year leap day
      {951868799, 0, -720, "ZYX+12", "20000229115959.000000-720"},
      {4102444800 - 1, 0, 0, "UTC0", "20991231235959.000000+000"},
      {253402300799, 0, 0, "UTC0", "99991231235959.000000+000"},
  };
  for (const auto& c : cases) {
    ScopedZone zone(c.zone);
    Datetime stamp(c.seconds * kSec + c.micros, c.offset);
    EXPECT_EQ(stamp.ascii(), c.text);
    Datetime parsed;
    ASSERT_TRUE(parsed.set(c.text)) << c.text;
    EXPECT_FALSE(parsed.is_interval());
    EXPECT_EQ(parsed.usec(), c.seconds * kSec + c.micros) << c.text;
    EXPECT_EQ(parsed.offset(), c.offset) << c.text;
  }
}

TEST(Datetime, IntervalsReadAndWriteTheirCimText) {
  const struct {
    uint64 usec;
    const char* text;
  } cases[] = {
      {0, "00000000000000.000000:000"},
      {((86400 + 2 * 3600 + 3 * 60 + 4) * kSec) + 5, "00000001020304.000005:000"},
      {300 * kSec, "00000000000500.000000:000"},
      {(99999999ull * 86400 + 86399) * kSec + 999999, "99999999235959.999999:000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Datetime::interval(c.usec).ascii(), c.text);
    Datetime parsed(1, 1);
    ASSERT_TRUE(parsed.set(c.text)) << c.text;
    EXPECT_TRUE(parsed.is_interval());
    EXPECT_EQ(parsed.usec(), c.usec);
    EXPECT_TRUE(parsed == Datetime::interval(c.usec));
  }
  EXPECT_EQ(Datetime().ascii(), "00000000000000.000000:000");
}

TEST(Datetime, RefusesTextThatIsNoDateTimeAndKeepsItsValue) {
  const char* const bad[] = {
      "",
      "2024022912300.000000-300",    // one digit short
      "20240229123000.000000-3000",  // one too many
      "20240229123000,000000-300",
      "20240229123000.000000*300",
      "2024022912300a.000000-300",
      "20230229000000.000000+000",  // no leap day in 2023
      "21000229000000.000000+000",  // nor in 2100
      "20241301000000.000000+000",
      "20240100000000.000000+000",
      "20240431000000.000000+000",
      "20240101240000.000000+000",
      "20240101006000.000000+000",
      "20240101000060.000000+000",
      "19691231235959.000000+000",  // before the epoch
      "19700101000000.000000+001",  // one minute before it
      "00000000240000.000000:000",
      "00000000000000.000000:001",
      "********123000.000000-300",
  };
  for (const char* text : bad) {
    Datetime value(42 * kSec, 60);
    EXPECT_FALSE(value.set(text)) << text;
    EXPECT_EQ(value.usec(), 42 * kSec) << text;
    EXPECT_EQ(value.offset(), 60) << text;
  }
  Datetime value;
  EXPECT_FALSE(value.set(nullptr));
}

// The text is the instant's wall-clock time in the process's zone, followed by the offset as it
// was stored: a stamp whose offset is not the zone's reads wrong, which is why callers compute
// the offset from the zone itself.
TEST(Datetime, TextShowsTheProcessZonesWallClockWithTheStoredOffset) {
  ScopedZone zone("ZYX-9");
  EXPECT_EQ(Datetime(1709227800 * kSec, 540).ascii(), "20240301023000.000000+540");
  EXPECT_EQ(Datetime(1709227800 * kSec, 0).ascii(), "20240301023000.000000+000");
}

TEST(Datetime, ArithmeticOnMicrosecondsKeepsTheOffset) {
  ScopedZone zone("ZYX+5");
  EXPECT_EQ(Datetime::SEC, 1000000u);
  Datetime now(1709227800 * kSec, -300);
  Datetime boot(now.usec() - 3600 * Datetime::SEC, now.offset());
  EXPECT_EQ(boot.ascii(), "20240229113000.000000-300");
  Datetime day_before(now.usec() - 86400 * Datetime::SEC, now.offset());
  EXPECT_EQ(day_before.ascii(), "20240228123000.000000-300");
  Datetime next_day(now.usec() + 86400 * Datetime::SEC, now.offset());
  EXPECT_EQ(next_day.ascii(), "20240301123000.000000-300");
}

// The offset of now() is gettimeofday's time-zone argument, whatever the process's zone: on
// Linux normally 0.
TEST(Datetime, NowTakesItsOffsetFromGettimeofdayNotFromTheZone) {
  for (const char* rule : {"ZYX-3", "ZYX+5", "UTC0"}) {
    ScopedZone zone(rule);
    // Bounds from the same clock as now()'s: time() reads a coarser clock, which may lag it.
    struct timeval tv;
    struct timezone tz = {0, 0};
    gettimeofday(&tv, &tz);
    uint64 before = static_cast<uint64>(tv.tv_sec) * kSec + static_cast<uint64>(tv.tv_usec);
    Datetime now = Datetime::now();
    gettimeofday(&tv, nullptr);
    uint64 after = static_cast<uint64>(tv.tv_sec) * kSec + static_cast<uint64>(tv.tv_usec) + 1;
    EXPECT_FALSE(now.is_interval());
    EXPECT_EQ(now.offset(), -tz.tz_minuteswest) << rule;
    EXPECT_GE(now.usec(), before);
    EXPECT_LT(now.usec(), after);
  }
}

}  // namespace
