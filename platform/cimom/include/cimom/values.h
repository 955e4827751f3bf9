// Property values as text: parsing them from command-line text and printing them as MOF or JSON.
// Failures: false from parseValue, with a message for people; the printers cannot fail.
#pragma once

#include <cstdint>
#include <string>

#include "cimple/cimple.h"

namespace cimom {

// Parses `text` as a value of `property`'s type and stores it in the member at `member`: integers
// in decimal and in range for their type, booleans true or false (letter case ignored), strings as
// they stand, date-times in CIM text form, reals, char16 as one character; an array takes a
// comma-separated list (the empty text is the empty array). False, with the member unchanged and
// a message in `error`, when the text does not parse.
bool parseValue(const cimple::Meta_Property* property, const std::string& text, void* member,
                std::string& error);

// True when the member at `member` is null.
bool isNull(const cimple::Meta_Property* property, const void* member);

// The value of the member as MOF: numbers and true/false as they are, strings, date-times and
// char16 quoted with escapes, arrays in braces. "NULL" when null.
std::string mofValue(const cimple::Meta_Property* property, const void* member);

// The value of the member as JSON: numbers, true/false, strings, arrays; "null" when null.
std::string jsonValue(const cimple::Meta_Property* property, const void* member);

// The object path of an instance: its class name and, after a dot, its keys as Name=value (the
// value as MOF) separated by commas, in the order of their names with letter case ignored, as
// CIM clients write them: ZYPH_ComputerSystem.CreationClassName="ZYPH_ComputerSystem",Name="a".
std::string objectPath(const cimple::Instance* instance);

}  // namespace cimom
