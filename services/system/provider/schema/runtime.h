// What every unit of the module that is built against the provider runtime includes: the
// runtime's interface, the mark of the names that the module exports, and the module's hold on
// the runtime's version.
#pragma once

#include <cimple/cimple.h>

// Marks a name that the object manager or the runtime looks up in the module.
#define ZYPH_EXPORT __attribute__((visibility("default")))

namespace {
// Copies the runtime's version symbol at load, so that the module does not load with a runtime of
// another version. Written through a volatile, so no optimisation drops the reference.
[[gnu::used]] volatile int zyphRuntimeVersionPin = __cimple_version_1_1_0;
}  // namespace
