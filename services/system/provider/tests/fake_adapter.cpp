// A stand-in for the runtime's CMPI adapter that only records how it was called and hands out no
// interface object. A test puts it in front of the real adapter with LD_LIBRARY_PATH.
#include <vector>

#include "fake_adapter.h"

#define FAKE_ADAPTER_EXPORT __attribute__((visibility("default")))

namespace {

std::vector<FakeAdapterCall>& calls() {
  static std::vector<FakeAdapterCall> recorded;
  return recorded;
}

}  // namespace

extern "C" FAKE_ADAPTER_EXPORT int cimple_cmpi_adapter(void* kind, void* state, void* registration,
                                                       void* broker, void* context,
                                                       void* provider_name, void* interface_kind,
                                                       void* mi_) {
  void** mi = static_cast<void**>(mi_);
  calls().push_back({reinterpret_cast<long>(kind), state, registration, broker, context,
                     static_cast<const char*>(provider_name), reinterpret_cast<long>(interface_kind),
                     mi, mi != nullptr ? *mi : reinterpret_cast<void*>(1)});
  return 0;
}

extern "C" FAKE_ADAPTER_EXPORT const std::vector<FakeAdapterCall>* fake_adapter_calls() {
  return &calls();
}
