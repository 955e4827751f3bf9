// The runtime's integer types, its symbol visibility, and the version symbol that ties a module
// to this version of the runtime.
#pragma once

#define CIMPLE_EXPORT __attribute__((visibility("default")))

namespace cimple {

typedef bool boolean;
typedef unsigned char uint8;
typedef signed char sint8;
typedef unsigned short uint16;
typedef short sint16;
typedef unsigned int uint32;
typedef int sint32;
typedef unsigned long long uint64;
typedef long long sint64;
typedef float real32;
typedef double real64;

}  // namespace cimple

// Exported by the runtime; a module that refers to it does not load with a runtime of another
// version. Declared with C++ linkage: as a global variable its symbol name is the same either way,
// but a unit that also declares it inside extern "C" does not compile.
extern CIMPLE_EXPORT int __cimple_version_1_1_0;

// The runtime's own units define CIMPLE_BUILDING_RUNTIME: they are the runtime, not built
// against it.
#ifndef CIMPLE_BUILDING_RUNTIME
// The header's own reference to the version symbol, one in each unit that includes it, as the
// runtime's header has it. Nothing reads it, so an optimising compiler drops it: a module that
// wants the pin holds a reference of its own.
namespace {  // NOLINT(cert-dcl59-cpp): one reference per unit is the point
const int* const __cimple_version_reference = &__cimple_version_1_1_0;
}  // namespace
#endif
