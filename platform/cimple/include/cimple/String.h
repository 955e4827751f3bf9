// The runtime's string type.
#pragma once

#include <cstddef>

#include "cimple/config.h"

namespace cimple {

// An owned, NUL-terminated text; never null (the default is the empty text, which allocates
// nothing). Not safe for concurrent change.
class CIMPLE_EXPORT String {
 public:
  String() : m_text(nullptr) {}
  String(const char* text);                    // copies; null reads as the empty text
  String(const char* text, std::size_t size);  // copies the first `size` bytes
  String(const String& other);
  // Takes the other's text, leaving it empty.
  String(String&& other) noexcept : m_text(other.m_text) { other.m_text = nullptr; }
  String& operator=(const String& other);
  String& operator=(String&& other) noexcept;
  ~String() {
    if (m_text) release();
  }

  void assign(const String& other);
  void assign(const char* text);
  // The text, valid while the string lives and is not changed.
  const char* c_str() const { return m_text ? m_text : ""; }
  std::size_t size() const;
  bool operator==(const String& other) const;
  bool operator!=(const String& other) const { return !(*this == other); }

 private:
  void release();  // frees the text

  char* m_text;  // null for the empty text
};

}  // namespace cimple
