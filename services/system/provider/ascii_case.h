// Names compared as CIM compares class, method and host names: without regard to the letter case
// of ASCII letters, the same in every locale.
#pragma once

namespace cimple {

// True when the two texts are equal but for the case of ASCII letters. Never fails.
inline bool equalIgnoringAsciiCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
    const char y = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
    if (x != y) return false;
    if (x == '\0') return true;
  }
}

}  // namespace cimple
