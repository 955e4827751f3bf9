// The fields with which every meta record begins.
#pragma once

#include <cstddef>

#include "cimple/config.h"

namespace cimple {

struct Meta_Qualifier;

// A feature array holds pointers to records (properties, references, methods) that all start
// with these five fields; `flags` tells which kind a record is.
struct Meta_Feature {
  uint32 refs;
  uint32 flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
};

}  // namespace cimple
