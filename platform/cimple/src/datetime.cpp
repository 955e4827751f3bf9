/*
 * Converts date-times between microsecond counts and the 25-character CIM text, and reads the
 * current time. A value is either a time stamp, counted from 1970 in UTC with an offset in
 * minutes, or an interval, which is a plain length of time. set() finishes its checks before it
 * assigns, so a refused text leaves the old value in place. ascii() takes the wall clock from the
 * process's zone but prints the stored offset, so writing and reading a stamp agree only when the
 * two match.
 */
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "cimple/Datetime.h"

namespace cimple {

const uint64 Datetime::SEC = 1000000;

namespace {

const sint64 kSecondsPerDay = 86400;
const std::size_t kTextSize = 25;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
sint64 days_from_civil(sint64 year, unsigned month, unsigned day) {
  // January and February count as the end of the year before, which puts a leap day last in its
  // year. For 1970-01-01 the year becomes 1969, era 4, year_of_era 369, day_of_year 306 and
  // day_of_era 135080; 4 * 146097 + 135080 - 719468 is 0.
  year -= month <= 2;
  const sint64 era = (year >= 0 ? year : year - 399) / 400;
  const unsigned year_of_era = static_cast<unsigned>(year - era * 400);
  const unsigned day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + static_cast<sint64>(day_of_era) - 719468;
}

bool is_leap(sint64 year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned days_in_month(sint64 year, unsigned month) {
  static const unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

// The number that the `count` digits at `text` spell; false when one of them is not a digit.
bool digits(const char* text, int count, uint64& value) {
  value = 0;
  for (int i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + static_cast<uint64>(text[i] - '0');
  }
  return true;
}

}  // namespace

Datetime Datetime::interval(uint64 usec) {
  Datetime result;
  result.m_usec = usec;
  return result;
}

Datetime Datetime::now() {
  struct timeval tv;
  struct timezone tz = {0, 0};
  gettimeofday(&tv, &tz);
  // tz_minuteswest grows to the west and the offset to the east, hence the sign change: 300
  // minutes west gives -300.
  return Datetime(static_cast<uint64>(tv.tv_sec) * SEC + static_cast<uint64>(tv.tv_usec),
                  -tz.tz_minuteswest);
}

std::string Datetime::ascii() const {
  char text[64];
  const unsigned micros = static_cast<unsigned>(m_usec % SEC);
  if (m_interval) {
    uint64 seconds = m_usec / SEC;
    std::snprintf(text, sizeof text, "%08llu%02u%02u%02u.%06u:000", seconds / kSecondsPerDay,
                  static_cast<unsigned>(seconds / 3600 % 24),
                  static_cast<unsigned>(seconds / 60 % 60), static_cast<unsigned>(seconds % 60),
                  micros);
    return text;
  }
  const time_t seconds = static_cast<time_t>(m_usec / SEC);
  struct tm local;
  if (!localtime_r(&seconds, &local)) std::memset(&local, 0, sizeof local);
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d.%06u%c%03d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, micros,
                m_offset < 0 ? '-' : '+', std::abs(m_offset));
  return text;
}

bool Datetime::set(const char* text) {
  // The length is checked first because the fixed positions read below rely on it.
  if (!text || std::strlen(text) != kTextSize || text[14] != '.') return false;
  uint64 micros;
  if (!digits(text + 15, 6, micros)) return false;
  const char sign = text[21];

  if (sign == ':') {
    uint64 days, hours, minutes, seconds;
    if (!digits(text, 8, days) || !digits(text + 8, 2, hours) || !digits(text + 10, 2, minutes) ||
        !digits(text + 12, 2, seconds) || std::strcmp(text + 22, "000") != 0)
      return false;
    // Days need no upper bound: eight digits of them, in microseconds, still fit in a uint64.
    if (hours > 23 || minutes > 59 || seconds > 59) return false;
    *this = interval(((days * 24 + hours) * 60 + minutes) * 60 * SEC + seconds * SEC + micros);
    return true;
  }

  if (sign != '+' && sign != '-') return false;
  uint64 year, month, day, hours, minutes, seconds, offset;
  if (!digits(text, 4, year) || !digits(text + 4, 2, month) || !digits(text + 6, 2, day) ||
      !digits(text + 8, 2, hours) || !digits(text + 10, 2, minutes) ||
      !digits(text + 12, 2, seconds) || !digits(text + 22, 3, offset))
    return false;
  if (month < 1 || month > 12 || day < 1 ||
      day > days_in_month(static_cast<sint64>(year), static_cast<unsigned>(month)) || hours > 23 ||
      minutes > 59 || seconds > 59)
    return false;
  const sint32 signed_offset =
      static_cast<sint32>(sign == '-' ? -static_cast<sint64>(offset) : static_cast<sint64>(offset));
  // The text holds local time, so the offset is subtracted to reach UTC: 12:30 with -300 becomes
  // 17:30.
  const sint64 utc = days_from_civil(static_cast<sint64>(year), static_cast<unsigned>(month),
                                     static_cast<unsigned>(day)) *
                         kSecondsPerDay +
                     static_cast<sint64>(hours * 3600 + minutes * 60 + seconds) -
                     static_cast<sint64>(signed_offset) * 60;
  // The count is unsigned and cannot hold a time before 1970.
  if (utc < 0) return false;
  *this = Datetime(static_cast<uint64>(utc) * SEC + micros, signed_offset);
  return true;
}

}  // namespace cimple
