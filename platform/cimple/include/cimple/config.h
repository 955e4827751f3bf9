// Symbol visibility and the version pin shared by every unit built against the runtime.
#pragma once

#define CIMPLE_EXPORT __attribute__((visibility("default")))

extern "C" CIMPLE_EXPORT int __cimple_version_1_1_0;

// The runtime's own units define CIMPLE_BUILDING_RUNTIME: they are the runtime, not built
// against it, and a copy of it built without the version symbol must still load.
#ifndef CIMPLE_BUILDING_RUNTIME
namespace {
// Every unit that includes the runtime's headers copies the runtime's version symbol at load, so
// that a module built against these headers does not load with a runtime of another version.
// Kept, with its load-time read of the symbol, however much the optimiser removes.
[[gnu::used]] volatile int __cimple_version = __cimple_version_1_1_0;
}  // namespace
#endif
