/*
 * Implements a string that owns its text on the heap. Null stands for the empty text and costs no
 * allocation; copy_text() keeps that rule for the constructors and assignments that copy, while a
 * move takes over the pointer and leaves the source empty.
 */
#include <cstring>

#include "cimple/String.h"

namespace cimple {

namespace {

// A copy of the `size` bytes at `text`, or null (the empty text) when there are none.
char* copy_text(const char* text, std::size_t size) {
  if (!text || size == 0) return nullptr;
  char* copy = new char[size + 1];
  std::memcpy(copy, text, size);
  copy[size] = '\0';
  return copy;
}

}  // namespace

String::String(const char* text) : m_text(text ? copy_text(text, std::strlen(text)) : nullptr) {}

String::String(const char* text, std::size_t size) : m_text(copy_text(text, size)) {}

String::String(const String& other) : m_text(copy_text(other.m_text, other.size())) {}

String& String::operator=(const String& other) {
  if (&other != this) assign(other.m_text);
  return *this;
}

String& String::operator=(String&& other) noexcept {
  if (&other != this) {
    delete[] m_text;
    m_text = other.m_text;
    other.m_text = nullptr;
  }
  return *this;
}

void String::release() { delete[] m_text; }

void String::assign(const String& other) {
  if (&other != this) assign(other.m_text);
}

void String::assign(const char* text) {
  // The copy is made before the old text is freed, because `text` may point into this very string,
  // as in s.assign(s.c_str()).
  char* copy = text ? copy_text(text, std::strlen(text)) : nullptr;
  delete[] m_text;
  m_text = copy;
}

std::size_t String::size() const { return m_text ? std::strlen(m_text) : 0; }

bool String::operator==(const String& other) const {
  return std::strcmp(c_str(), other.c_str()) == 0;
}

}  // namespace cimple
