#include <cstring>

#include "cimple/types.h"

namespace cimple {

namespace {

char* copy_text(const char* text, std::size_t size) {
  char* copy = new char[size + 1];
  if (size > 0) std::memcpy(copy, text, size);
  copy[size] = '\0';
  return copy;
}

}  // namespace

String::String() : m_text(copy_text("", 0)) {}

String::String(const char* text)
    : m_text(text ? copy_text(text, std::strlen(text)) : copy_text("", 0)) {}

String::String(const char* text, std::size_t size)
    : m_text(text ? copy_text(text, size) : copy_text("", 0)) {}

String::String(const String& other) : m_text(copy_text(other.m_text, std::strlen(other.m_text))) {}

String& String::operator=(const String& other) {
  assign(other);
  return *this;
}

String::~String() { delete[] m_text; }

void String::assign(const String& other) {
  if (&other != this) assign(other.m_text);
}

void String::assign(const char* text) {
  char* copy = text ? copy_text(text, std::strlen(text)) : copy_text("", 0);
  delete[] m_text;
  m_text = copy;
}

std::size_t String::size() const { return std::strlen(m_text); }

bool String::operator==(const String& other) const {
  return std::strcmp(m_text, other.m_text) == 0;
}

}  // namespace cimple
