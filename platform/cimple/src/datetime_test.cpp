// Date-times: the text forms both ways, offsets on either side of UTC, intervals, leap days, and
// the current time with the local offset.
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "cimple/types.h"
#include "testing.h"

namespace {

using cimple::Datetime;
using cimple::uint64;

const uint64 kSec = 1000000;

TEST(Datetime, TimeStampsReadAndWriteTheirCimText) {
  const struct {
    uint64 seconds;
    uint64 micros;
    int offset;
    const char* text;
  } cases[] = {
      {0, 0, 0, "19700101000000.000000+000"},
      {0, 0, -300, "19691231190000.000000-300"},  // local time before the epoch
      {0, 0, 60, "19700101010000.000000+060"},
      {1709227800, 0, -300, "20240229123000.000000-300"},  // a leap day
      {1709227800, 123456, 330, "20240229230000.123456+330"},
      {951782400, 999999, 0, "20000229000000.999999+000"},  // the 400-year leap day
      {951868799, 0, -720, "20000229115959.000000-720"},
      {4102444800 - 1, 0, 0, "20991231235959.000000+000"},
      {253402300799, 0, 0, "99991231235959.000000+000"},
  };
  for (const auto& c : cases) {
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

TEST(Datetime, ArithmeticOnMicrosecondsKeepsTheOffset) {
  EXPECT_EQ(Datetime::SEC, 1000000u);
  Datetime now(1709227800 * kSec, -300);
  Datetime boot(now.usec() - 3600 * Datetime::SEC, now.offset());
  EXPECT_EQ(boot.ascii(), "20240229113000.000000-300");
  Datetime day_before(now.usec() - 86400 * Datetime::SEC, now.offset());
  EXPECT_EQ(day_before.ascii(), "20240228123000.000000-300");
  Datetime next_day(now.usec() + 86400 * Datetime::SEC, now.offset());
  EXPECT_EQ(next_day.ascii(), "20240301123000.000000-300");
}

// Sets TZ to a rule that needs no zone file (TZDIR points to an empty directory, so that nothing of
// the host's zone database is read) and restores both variables afterwards. The C library keeps
// the rule until the next tzset, which is left to whoever needs the host's zone again: calling it
// here would read the host's /etc/localtime.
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

  zyph_testing::TempDir m_dir;
  std::string m_tz, m_tzdir;
  bool m_had_tz = false, m_had_tzdir = false;
};

TEST(Datetime, NowCarriesTheLocalOffsetInMinutesEastOfUtc) {
  const struct {
    const char* rule;
    int offset;
  } cases[] = {{"ZYX-3", 180}, {"ZYX+5", -300}, {"ZYX-5:30", 330}, {"UTC0", 0}};
  for (const auto& c : cases) {
    ScopedZone zone(c.rule);
    uint64 before = static_cast<uint64>(std::time(nullptr)) * kSec;
    Datetime now = Datetime::now();
    uint64 after = static_cast<uint64>(std::time(nullptr) + 1) * kSec;
    EXPECT_FALSE(now.is_interval());
    EXPECT_EQ(now.offset(), c.offset) << c.rule;
    EXPECT_GE(now.usec(), before);
    EXPECT_LT(now.usec(), after);
  }
}

}  // namespace
