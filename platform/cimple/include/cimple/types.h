// The value types of CIM properties and method parameters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "cimple/config.h"

namespace cimple {

typedef bool boolean;
typedef std::uint8_t uint8;
typedef std::int8_t sint8;
typedef std::uint16_t uint16;
typedef std::int16_t sint16;
typedef std::uint32_t uint32;
typedef std::int32_t sint32;
typedef std::uint64_t uint64;
typedef std::int64_t sint64;
typedef float real32;
typedef double real64;
typedef std::uint16_t char16;

// An owned, NUL-terminated text; never null (the default is the empty text).
class CIMPLE_EXPORT String {
 public:
  String();
  String(const char* text);  // copies; null reads as the empty text
  String(const char* text, std::size_t size);  // copies the first `size` bytes
  String(const String& other);
  String& operator=(const String& other);
  ~String();

  void assign(const String& other);
  void assign(const char* text);
  const char* c_str() const { return m_text; }
  std::size_t size() const;
  bool operator==(const String& other) const;
  bool operator!=(const String& other) const { return !(*this == other); }

 private:
  char* m_text;
};

// A CIM date-time: either a time stamp (microseconds since the epoch, UTC, with an offset in
// minutes east of UTC) or an interval (a length of time in microseconds).
class CIMPLE_EXPORT Datetime {
 public:
  static const uint64 SEC;  // microseconds in one second

  Datetime();  // the zero interval
  // A time stamp: `usec` microseconds since the epoch (UTC) shown at `offset` minutes from UTC.
  Datetime(uint64 usec, sint32 offset);
  static Datetime interval(uint64 usec);
  // The current time, carrying the local offset from UTC.
  static Datetime now();

  uint64 usec() const { return m_usec; }
  sint32 offset() const { return m_offset; }
  bool is_interval() const { return m_interval; }

  // "yyyymmddhhmmss.mmmmmm+UUU" for a time stamp (local time at the offset, whose sign and
  // minutes fill the last four characters), "ddddddddhhmmss.mmmmmm:000" for an interval. Exact
  // for years up to 9999, offsets of at most 999 minutes and intervals under 10^8 days.
  std::string ascii() const;
  // Parses either text form; false (and the value unchanged) when the text is neither, names an
  // impossible date or time of day, or lies before the epoch.
  bool set(const char* text);

  bool operator==(const Datetime& other) const {
    return m_usec == other.m_usec && m_offset == other.m_offset && m_interval == other.m_interval;
  }

 private:
  uint64 m_usec;
  sint32 m_offset;
  bool m_interval;
};

// The runtime's array of CIM values (booleans are kept one per element, so that every element
// can be referenced).
template <class T>
class Array {
 public:
  std::size_t size() const { return m_items.size(); }
  const T& operator[](std::size_t i) const { return m_items[i]; }
  T& operator[](std::size_t i) { return m_items[i]; }
  void append(const T& item) { m_items.push_back(item); }
  void clear() { m_items.clear(); }
  bool operator==(const Array& other) const { return m_items == other.m_items; }

 private:
  std::conditional_t<std::is_same<T, bool>::value, std::deque<T>, std::vector<T>> m_items;
};

// The member type of every property and parameter: the value, then a one-byte null flag.
template <class T>
struct Property {
  T value;
  uint8 null;

  Property() : value(), null(1) {}
  void set(const T& x) {
    value = x;
    null = 0;
  }
  void clear() {
    value = T();
    null = 1;
  }
};

}  // namespace cimple
