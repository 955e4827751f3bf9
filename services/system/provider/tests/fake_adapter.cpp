// A stand-in for the runtime's CMPI adapter that only records how it was called and hands out no
// interface object. A test puts it in front of the real adapter with LD_LIBRARY_PATH.
#include <cimple/adapter.h>

#include <vector>

#include "fake_adapter.h"

namespace {

std::vector<FakeAdapterCall>& calls() {
  static std::vector<FakeAdapterCall> recorded;
  return recorded;
}

}  // namespace

extern "C" CIMPLE_EXPORT int cimple_cmpi_adapter(int kind, void* state,
                                                 const cimple::Registration* registration,
                                                 const CMPIBroker* broker,
                                                 const CMPIContext* context,
                                                 const char* provider_name, int interface_kind,
                                                 void** mi) {
  calls().push_back({kind, state, registration, broker, context, provider_name, interface_kind,
                     mi, mi != nullptr ? *mi : reinterpret_cast<void*>(1)});
  return 0;
}

extern "C" CIMPLE_EXPORT const std::vector<FakeAdapterCall>* fake_adapter_calls() {
  return &calls();
}
