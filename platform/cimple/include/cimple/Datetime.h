// The runtime's CIM date-time type.
#pragma once

#include <string>

#include "cimple/config.h"

namespace cimple {

// A CIM date-time: either a time stamp (microseconds since the epoch, UTC, with an offset in
// minutes east of UTC that is stored as given) or an interval (a length of time in microseconds).
class CIMPLE_EXPORT Datetime {
 public:
  static const uint64 SEC;  // microseconds in one second

  Datetime() : m_usec(0), m_offset(0), m_interval(true) {}  // the zero interval
  // A time stamp: `usec` microseconds since the epoch (UTC), carrying `offset` minutes from UTC.
  Datetime(uint64 usec, sint32 offset) : m_usec(usec), m_offset(offset), m_interval(false) {}
  static Datetime interval(uint64 usec);
  // The current time. Its offset is the time-zone argument of gettimeofday, which Linux leaves
  // 0 whatever the process's zone; callers that need the zone's offset compute it themselves.
  static Datetime now();

  uint64 usec() const { return m_usec; }
  sint32 offset() const { return m_offset; }
  bool is_interval() const { return m_interval; }

  // "yyyymmddhhmmss.mmmmmm+UUU" for a time stamp: the wall-clock time of the instant in the
  // process's time zone (localtime_r), then the stored offset's sign and minutes;
  // "ddddddddhhmmss.mmmmmm:000" for an interval. Exact for years up to 9999, offsets of at most
  // 999 minutes and intervals under 10^8 days.
  std::string ascii() const;
  // Parses either text form (a time stamp's digits read as the wall-clock time at its offset);
  // false (and the value unchanged) when the text is neither, names an impossible date or time
  // of day, or lies before the epoch.
  bool set(const char* text);

  bool operator==(const Datetime& other) const {
    return m_usec == other.m_usec && m_offset == other.m_offset && m_interval == other.m_interval;
  }

 private:
  uint64 m_usec;
  sint32 m_offset;
  bool m_interval;
};

}  // namespace cimple
