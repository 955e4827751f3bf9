/*
 * Names type codes by table lookup and quotes text through one escaping loop, where MOF and JSON
 * differ only in the prefix of numeric escapes.
 */
#include "mof/literals.h"

#include <cstdio>

namespace mof {

namespace {

enum class Style { kMof, kJson };

std::string quoted(const std::string& text, Style style) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up (UTF-8 text) are not taken for control characters below
  // 0x20.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char escape[8];
          // All four digits are written so that a hex digit following in the text stays out of the
          // escape: byte 0x01 then "A" gives \x0001A in MOF.
          std::snprintf(escape, sizeof escape, style == Style::kMof ? "\\x%04X" : "\\u%04X", c);
          out += escape;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace

const char* typeName(std::uint16_t type) {
  // The type code is the index, so order matters: 0 is boolean, 13 datetime.
  static const char* const kNames[] = {"boolean", "uint8",  "sint8",  "uint16",  "sint16",
                                       "uint32",  "sint32", "uint64", "sint64",  "real32",
                                       "real64",  "char16", "string", "datetime"};
  return type < sizeof kNames / sizeof kNames[0] ? kNames[type] : "unknown";
}

std::string mofString(const std::string& text) { return quoted(text, Style::kMof); }

std::string jsonString(const std::string& text) { return quoted(text, Style::kJson); }

}  // namespace mof
