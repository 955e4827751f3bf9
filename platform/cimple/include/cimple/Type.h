// The codes of the CIM types in the meta records.
#pragma once

#include "cimple/config.h"

namespace cimple {

enum Type : uint16 {
  BOOLEAN = 0,
  UINT8 = 1,
  SINT8 = 2,
  UINT16 = 3,
  SINT16 = 4,
  UINT32 = 5,
  SINT32 = 6,
  UINT64 = 7,
  SINT64 = 8,
  REAL32 = 9,
  REAL64 = 10,
  CHAR16 = 11,
  STRING = 12,
  DATETIME = 13,
};

}  // namespace cimple
