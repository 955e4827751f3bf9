// The meta record of a property, of a method parameter that is not a reference, or of a
// method's return_value.
#pragma once

#include <cstddef>

#include "cimple/Meta_Feature.h"
#include "cimple/Meta_Value.h"
#include "cimple/config.h"

namespace cimple {

struct Meta_Property {
  uint32 refs;
  uint32 flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  uint16 type;              // a Type code
  sint16 subscript;         // 0 for a scalar, -1 for an array of any length
  uint32 offset;            // of the member in its struct
  const Meta_Value* value;  // the default's cell, or null
};

}  // namespace cimple
