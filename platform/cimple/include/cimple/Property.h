// The member type of every CIM property and method parameter.
#pragma once

#include "cimple/config.h"

namespace cimple {

// The value, then a one-byte null flag (1 null, 0 set).
template <class T>
struct Property {
  T value;
  uint8 null;

  Property() : value(), null(1) {}
  // Stores the value and clears the null flag.
  void set(const T& x) {
    value = x;
    null = 0;
  }
  void set(T&& x) {
    value = static_cast<T&&>(x);
    null = 0;
  }
  // Resets the value and sets the null flag.
  void clear() {
    value = T();
    null = 1;
  }
};

}  // namespace cimple
