// The runtime's reference counter, as it sits in every instance header.
#pragma once

namespace cimple {

// A counter that the runtime changes atomically.
struct Atomic {
  int n;
};

}  // namespace cimple
