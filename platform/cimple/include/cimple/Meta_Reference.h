// The meta record of a reference parameter, whose member points at an instance of another class.
#pragma once

#include <cstddef>

#include "cimple/Meta_Feature.h"
#include "cimple/config.h"

namespace cimple {

struct Meta_Class;

struct Meta_Reference {
  uint32 refs;
  uint32 flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  sint16 subscript;
  const Meta_Class* meta_class;  // of the referenced instance
  uint32 offset;                 // of the member in its struct
};

}  // namespace cimple
