// The header of every instance and method record, and making and destroying them.
#pragma once

#include "cimple/Atomic.h"
#include "cimple/String.h"
#include "cimple/config.h"

namespace cimple {

struct Meta_Class;
struct Meta_Method;

// The base of every class struct and method record struct. For a method record, `meta_class`
// points at its Meta_Method (whose first five fields are those of every meta record).
struct Instance {
  uint32 __magic;
  Atomic __refs;
  const Meta_Class* meta_class;
  String __name_space;
};

// A new instance of the class with its header filled in. Without `defaults` every property is
// set (not null) to its type's zero value; with `defaults` a property whose record has a default
// starts at it and every other property is null. Reference members start null. The caller owns
// the instance. Safe from any thread.
CIMPLE_EXPORT Instance* create(const Meta_Class* meta_class, bool defaults);
// A new method record of the method: every parameter and return_value null, every reference
// member null.
CIMPLE_EXPORT Instance* create(const Meta_Method* meta_method);
// Destroys an instance made by `create`, with every string, array and referenced instance it
// holds. Null is ignored.
CIMPLE_EXPORT void destroy(Instance* instance);
// Sets the null flag of every property of the instance (values stay as they are).
CIMPLE_EXPORT void nullify_properties(Instance* instance);

}  // namespace cimple
