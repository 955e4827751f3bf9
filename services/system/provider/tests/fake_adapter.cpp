// A stand-in for the runtime's CMPI adapter that records how it was called and, on request, hands
// out an instance interface of its own. A test puts it in front of the real adapter with
// LD_LIBRARY_PATH.
#include <atomic>
#include <new>
#include <thread>
#include <vector>

#include "cmpi/cmpi.h"
#include "fake_adapter.h"

// Exports a symbol even when the library is built with hidden visibility, so that the module and
// the test's dlsym can find it. The module calls cimple_cmpi_adapter, which records the call and
// may build an interface in the caller's state block; the test uses the other exports to read the
// records, choose what is handed out and count modify calls.
#define FAKE_ADAPTER_EXPORT __attribute__((visibility("default")))

namespace {

std::vector<FakeAdapterCall>& calls() {
  static std::vector<FakeAdapterCall> recorded;
  return recorded;
}

int handOutVersion = 0;
int lingerYields = 0;
std::atomic<int> modifyCalls{0};

// What the fake keeps in the caller's state block.
struct FakeState {
  // The table comes first, so the address of the state block is also the table's address; the test
  // relies on this when it casts the block to a table.
  CMPIInstanceMIFT table;
  CMPIInstanceMI mi;
};

CMPIStatus status(int rc) { return {rc, nullptr}; }
CMPIStatus cleanup(CMPIInstanceMI*, const CMPIContext*) { return status(0); }
CMPIStatus names(CMPIInstanceMI*, const CMPIContext*, CMPIInstanceSink, void*) { return status(0); }
CMPIStatus instances(CMPIInstanceMI*, const CMPIContext*, CMPIInstanceSink, void*) {
  return status(0);
}
CMPIStatus get(CMPIInstanceMI*, const CMPIContext*, const cimple::Instance*, cimple::Instance**) {
  return status(0);
}
CMPIStatus create(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const cimple::Instance*,
                  const cimple::Instance*) {
  return status(0);
}
CMPIStatus modify(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const cimple::Instance*,
                  const cimple::Instance*, const char**) {
  ++modifyCalls;
  return status(0);
}
CMPIStatus remove(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*, const cimple::Instance*) {
  return status(0);
}
CMPIStatus query(CMPIInstanceMI*, const CMPIContext*, CMPIInstanceSink, void*, const char*,
                 const char*) {
  return status(0);
}

}  // namespace

extern "C" FAKE_ADAPTER_EXPORT int cimple_cmpi_adapter(void* kind, void* state, void* registration,
                                                       void* broker, void* context,
                                                       void* provider_name, void* interface_kind,
                                                       void* mi_) {
  void** mi = static_cast<void**>(mi_);
  calls().push_back({reinterpret_cast<long>(kind), state, registration, broker, context,
                     static_cast<const char*>(provider_name),
                     reinterpret_cast<long>(interface_kind), mi,
                     mi != nullptr ? *mi : reinterpret_cast<void*>(1)});
  if (handOutVersion == 0 || reinterpret_cast<long>(interface_kind) != 'I' || !mi) return 0;
  FakeState* fake = static_cast<FakeState*>(state);
  new (state) FakeState{{handOutVersion, handOutVersion, "fake", cleanup, names, instances, get,
                         create, modify, remove, query},
                        {state, &fake->table}};
  *mi = &fake->mi;
  // Work after the reset, as the runtime's adapter has: it leaves the reset object in place for a
  // while before the caller can do anything about it.
  for (int i = 0; i < lingerYields; ++i) std::this_thread::yield();
  return 0;
}

extern "C" FAKE_ADAPTER_EXPORT const std::vector<FakeAdapterCall>* fake_adapter_calls() {
  return &calls();
}

extern "C" FAKE_ADAPTER_EXPORT void fake_adapter_hand_out(int version) { handOutVersion = version; }

extern "C" FAKE_ADAPTER_EXPORT void fake_adapter_linger(int yields) { lingerYields = yields; }

extern "C" FAKE_ADAPTER_EXPORT int fake_adapter_modify_calls() { return modifyCalls.load(); }
