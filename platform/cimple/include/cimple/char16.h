// The runtime's CIM char16: one UCS-2 code unit, a class of its own so that it never passes for a
// number by accident.
#pragma once

#include "cimple/config.h"

namespace cimple {

// A 16-bit character. Made from and assigned a uint16; read with code(); compared with another
// char16. It converts to no integer: code that prints or computes with one uses code().
class char16 {
 public:
  char16() : m_code(0) {}
  char16(uint16 code) : m_code(code) {}
  char16& operator=(uint16 code) {
    m_code = code;
    return *this;
  }
  uint16 code() const { return m_code; }

 private:
  uint16 m_code;
};

inline bool operator==(const char16& a, const char16& b) { return a.code() == b.code(); }
inline bool operator!=(const char16& a, const char16& b) { return a.code() != b.code(); }
inline bool operator<(const char16& a, const char16& b) { return a.code() < b.code(); }
inline bool operator<=(const char16& a, const char16& b) { return a.code() <= b.code(); }
inline bool operator>(const char16& a, const char16& b) { return a.code() > b.code(); }
inline bool operator>=(const char16& a, const char16& b) { return a.code() >= b.code(); }

}  // namespace cimple
