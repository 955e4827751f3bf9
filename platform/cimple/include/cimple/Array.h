// The runtime's array of CIM values.
#pragma once

#include <cstddef>
#include <deque>
#include <type_traits>
#include <vector>

#include "cimple/Datetime.h"
#include "cimple/String.h"
#include "cimple/char16.h"
#include "cimple/config.h"

namespace cimple {

// A growable array (booleans are kept one per element, so that every element can be
// referenced). Not safe for concurrent change.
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

typedef Array<boolean> Array_boolean;
typedef Array<uint8> Array_uint8;
typedef Array<sint8> Array_sint8;
typedef Array<uint16> Array_uint16;
typedef Array<sint16> Array_sint16;
typedef Array<uint32> Array_uint32;
typedef Array<sint32> Array_sint32;
typedef Array<uint64> Array_uint64;
typedef Array<sint64> Array_sint64;
typedef Array<real32> Array_real32;
typedef Array<real64> Array_real64;
typedef Array<char16> Array_char16;
typedef Array<String> Array_String;
typedef Array<Datetime> Array_Datetime;

}  // namespace cimple
