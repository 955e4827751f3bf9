// The header of every instance and method record, and making and destroying them.
#pragma once

#include <cstdint>

#include "cimple/config.h"
#include "cimple/meta.h"

namespace cimple {

// Begins every class instance and method record. For a method record, `meta_class` points at
// its Meta_Method (whose first five fields are those of every meta record).
struct Instance {
  std::uint32_t magic;
  std::uint32_t refs;
  const Meta_Class* meta_class;
};

// A new instance of the class with its header filled in; every property starts null, or at the
// default of its meta record when `defaults` is true. Works for method records too.
CIMPLE_EXPORT Instance* create(const Meta_Class* meta_class, bool defaults = false);
CIMPLE_EXPORT Instance* create(const Meta_Method* meta_method);
// Destroys an instance made by `create`, with every string, array and referenced instance it holds.
CIMPLE_EXPORT void destroy(Instance* instance);

}  // namespace cimple
