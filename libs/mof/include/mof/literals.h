// How MOF and JSON spell CIM type names and string literals. Needs nothing of the provider runtime.
// It cannot fail: an unknown type code is named "unknown".
#pragma once

#include <cstdint>
#include <string>

namespace mof {

// The MOF name of a CIM type code ("uint16", "string", ...), or "unknown".
const char* typeName(std::uint16_t type);

// `text` as a double-quoted MOF string literal: quote, backslash and control characters escaped.
std::string mofString(const std::string& text);
// `text` as a JSON string.
std::string jsonString(const std::string& text);

}  // namespace mof
