// The module's outward face: its two registrations and the entry points that the object manager
// and the runtime look up by name.
#include <cstddef>
#include <mutex>

#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "dispatch.h"
#include "runtime.h"

using cimple::Registration;

// The runtime's CMPI adapter. Its arguments: the letter 'C', the provider's state block, its
// registration, the CMPI broker and context, the provider name, the letter 'I' or 'M' of the
// interface wanted, and where the adapter stores the new interface object. The letters travel as
// pointer values; the result is not looked at.
extern "C" int cimple_cmpi_adapter(void* kind, void* state, void* registration, void* broker,
                                   void* context, void* provider_name, void* interface_kind,
                                   void* mi);

namespace {

// Copies the runtime's version symbol at load, so that the module does not load with a runtime of
// another version. Written through a volatile, so no optimisation drops the reference.
[[gnu::used]] volatile int runtimeVersionPin = __cimple_version_1_1_0;

const char* module_name = "ZYPH_System_Module";

Registration* registrations = nullptr;

Registration computerSystemRegistration(module_name, "ZYPH_ComputerSystem_Provider",
                                        cimple::ZYPH_ComputerSystem_Provider_proc,
                                        &cimple::ZYPH_ComputerSystem::static_meta_class,
                                        registrations);

Registration operatingSystemRegistration(module_name, "ZYPH_OperatingSystem_Provider",
                                         cimple::ZYPH_OperatingSystem_Provider_proc,
                                         &cimple::ZYPH_OperatingSystem::static_meta_class,
                                         registrations);

// A provider's adapter state block: 2048 bytes that only the adapter uses, aligned for any type.
union AdapterState {
  double alignment;
  char bytes[2048];
};

AdapterState computerSystemAdapterState;
AdapterState operatingSystemAdapterState;

void* letter(char c) { return reinterpret_cast<void*>(static_cast<long>(c)); }

// The interface object (kind 'I' or 'M') that the adapter hands out for `registration`; the
// caller holds factoryLock.
void* createInterface(AdapterState& state, Registration& registration, void* broker, void* context,
                      char kind) {
  void* mi = nullptr;
  cimple_cmpi_adapter(letter('C'), &state, &registration, broker, context,
                      const_cast<char*>(registration.provider_name), letter(kind), &mi);
  return mi;
}

// The CMPI instance interface as the standard lays it out; the module needs no CMPI header. Only
// modifyInstance is called here, the other entries are copied as they are.
struct CmpiStatus {
  int rc;
  void* msg;
};
typedef void (*CmpiFunction)();
typedef CmpiStatus (*CmpiModifyInstance)(void* mi, const void* context, const void* result,
                                         const void* path, const void* instance,
                                         const char** properties);
struct CmpiInstanceTable {
  int ftVersion;
  int miVersion;
  const char* miName;
  CmpiFunction cleanup;
  CmpiFunction enumerateInstanceNames;
  CmpiFunction enumerateInstances;
  CmpiFunction getInstance;
  CmpiFunction createInstance;
  CmpiModifyInstance modifyInstance;
  CmpiFunction deleteInstance;
  CmpiFunction execQuery;
};
static_assert(offsetof(CmpiInstanceTable, modifyInstance) == 56 && sizeof(CmpiInstanceTable) == 80,
              "the CMPI instance table as the standard lays it out on LP64");
struct CmpiInstanceInterface {
  void* hdl;
  const CmpiInstanceTable* ft;
};
const int kCmpiVersion = 100;
const int kCmpiNotSupported = 7;

// Both providers refuse every modify. The runtime's adapter, having handed on that refusal, frees
// the request's instance twice and so corrupts the object manager's heap: the modify is answered
// here instead, before the adapter sees it, with the status that the refusal would have given.
CmpiStatus refuseModify(void*, const void*, const void*, const void*, const void*, const char**) {
  return {kCmpiNotSupported, nullptr};
}

// What a provider's instance factory hands out in place of the adapter's interface object: an
// object of the module's own, which the adapter never writes, with the adapter's handle and a copy
// of the adapter's table in which modifyInstance is refused. The adapter resets its own object to
// its own table on every factory call, so a request made on that object while another thread
// calls the factory could reach the adapter's modifyInstance; on this one it cannot. The copy is
// made from the first table of a version that has that entry, then kept; table and object live as
// long as the module, so they stay valid for every request on any object handed out.
struct GuardedInterface {
  bool made;
  CmpiInstanceTable table;
  CmpiInstanceInterface mi;
};
GuardedInterface computerSystemInterface;
GuardedInterface operatingSystemInterface;
// Held for a whole factory call: the adapter's writes of the state blocks, and the module's of its
// own tables and objects, happen one factory call at a time.
std::mutex factoryLock;

// The instance interface of `registration`: `guarded`'s object, or the adapter's as it is when it
// has no table of a version with modifyInstance. Requests on the object handed out before may run
// on other threads meanwhile: they only read it, and it is written only when the adapter's handle
// changes, which the adapter never does for one state block.
void* createGuardedInstanceInterface(AdapterState& state, Registration& registration,
                                     GuardedInterface& guarded, void* broker, void* context) {
  std::lock_guard<std::mutex> lock(factoryLock);
  CmpiInstanceInterface* mi = static_cast<CmpiInstanceInterface*>(
      createInterface(state, registration, broker, context, 'I'));
  if (!mi || !mi->ft) return mi;
  if (mi->ft->ftVersion < kCmpiVersion || mi->ft->miVersion < kCmpiVersion) return mi;
  if (!guarded.made) {
    guarded.table = *mi->ft;
    guarded.table.modifyInstance = refuseModify;
    guarded.mi.ft = &guarded.table;
    guarded.made = true;
  }
  if (guarded.mi.hdl != mi->hdl) guarded.mi.hdl = mi->hdl;
  return &guarded.mi;
}

// The method interface of `registration`, as the adapter gives it.
void* createMethodInterface(AdapterState& state, Registration& registration, void* broker,
                            void* context) {
  std::lock_guard<std::mutex> lock(factoryLock);
  return createInterface(state, registration, broker, context, 'M');
}

}  // namespace

extern "C" {

ZYPH_EXPORT Registration* cimple_module() { return registrations; }

ZYPH_EXPORT void* ZYPH_ComputerSystem_Provider_Create_InstanceMI(void* broker, void* context,
                                                                 void* /*status*/) {
  return createGuardedInstanceInterface(computerSystemAdapterState, computerSystemRegistration,
                                        computerSystemInterface, broker, context);
}

ZYPH_EXPORT void* ZYPH_ComputerSystem_Provider_Create_MethodMI(void* broker, void* context,
                                                               void* /*status*/) {
  return createMethodInterface(computerSystemAdapterState, computerSystemRegistration, broker,
                               context);
}

ZYPH_EXPORT void* ZYPH_OperatingSystem_Provider_Create_InstanceMI(void* broker, void* context,
                                                                  void* /*status*/) {
  return createGuardedInstanceInterface(operatingSystemAdapterState, operatingSystemRegistration,
                                        operatingSystemInterface, broker, context);
}

ZYPH_EXPORT void* ZYPH_OperatingSystem_Provider_Create_MethodMI(void* broker, void* context,
                                                                void* /*status*/) {
  return createMethodInterface(operatingSystemAdapterState, operatingSystemRegistration, broker,
                               context);
}

}  // extern "C"
