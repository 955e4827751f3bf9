#include "method_path.h"

#include <cstdio>
#include <sstream>

#include "ascii_case.h"
#include "zyph/log.h"

namespace cimple {

namespace {

// `text` as a quoted CIM string, on one line.
void writeQuoted(std::ostream& out, const char* text) {
  out << '"';
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out << '\\' << *p;
    } else if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      out << escaped;
    } else {
      out << *p;
    }
  }
  out << '"';
}

}  // namespace

bool isClassPath(const PathKey* keys, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    if (keys[i].given->null == 0) return false;
  return true;
}

bool namesInstance(const PathKey* keys, const std::string* served, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (keys[i].given->null != 0) return false;
    const char* given = keys[i].given->value.c_str();
    const bool equal =
        keys[i].ignoreCase ? equalIgnoringAsciiCase(given, served[i].c_str()) : served[i] == given;
    if (!equal) return false;
  }
  return true;
}

void logForeignPath(const char* method, const char* className, const PathKey* keys,
                    std::size_t count) {
  std::ostringstream path;
  path << className;
  const char* separator = ".";
  for (std::size_t i = 0; i < count; ++i) {
    if (keys[i].given->null != 0) continue;
    path << separator << keys[i].name << '=';
    writeQuoted(path, keys[i].given->value.c_str());
    separator = ",";
  }
  ZYPH_LOG_ERROR(method << ": the path " << path.str()
                        << " names no instance that this provider serves; nothing done.");
}

}  // namespace cimple
