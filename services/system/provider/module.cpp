// The module's outward face: its two registrations and the entry points that the object manager
// and the runtime look up by name.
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

void* createInterface(AdapterState& state, Registration& registration, void* broker,
                      void* context, char kind) {
  void* mi = nullptr;
  cimple_cmpi_adapter(letter('C'), &state, &registration, broker, context,
                      const_cast<char*>(registration.provider_name), letter(kind), &mi);
  return mi;
}

}  // namespace

extern "C" {

ZYPH_EXPORT Registration* cimple_module() { return registrations; }

ZYPH_EXPORT void* ZYPH_ComputerSystem_Provider_Create_InstanceMI(void* broker, void* context,
                                                                 void* /*status*/) {
  return createInterface(computerSystemAdapterState, computerSystemRegistration, broker, context,
                         'I');
}

ZYPH_EXPORT void* ZYPH_ComputerSystem_Provider_Create_MethodMI(void* broker, void* context,
                                                               void* /*status*/) {
  return createInterface(computerSystemAdapterState, computerSystemRegistration, broker, context,
                         'M');
}

ZYPH_EXPORT void* ZYPH_OperatingSystem_Provider_Create_InstanceMI(void* broker, void* context,
                                                                  void* /*status*/) {
  return createInterface(operatingSystemAdapterState, operatingSystemRegistration, broker,
                         context, 'I');
}

ZYPH_EXPORT void* ZYPH_OperatingSystem_Provider_Create_MethodMI(void* broker, void* context,
                                                                void* /*status*/) {
  return createInterface(operatingSystemAdapterState, operatingSystemRegistration, broker,
                         context, 'M');
}

}  // extern "C"
