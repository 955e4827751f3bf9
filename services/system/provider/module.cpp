// The module's outward face: its two registrations and the entry points that the object manager
// and the runtime look up by name.
#include <cimple/cimple.h>

#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "dispatch.h"

using cimple::Registration;

namespace {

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

alignas(16) unsigned char computerSystemAdapterState[CIMPLE_ADAPTER_STATE_SIZE];
alignas(16) unsigned char operatingSystemAdapterState[CIMPLE_ADAPTER_STATE_SIZE];

void* createInterface(unsigned char* state, Registration& registration, const CMPIBroker* broker,
                      const CMPIContext* context, char kind) {
  void* mi = nullptr;
  cimple_cmpi_adapter('C', state, &registration, broker, context, registration.provider_name,
                      kind, &mi);
  return mi;
}

}  // namespace

extern "C" {

CIMPLE_EXPORT Registration* cimple_module() { return registrations; }

CIMPLE_EXPORT CMPIInstanceMI* ZYPH_ComputerSystem_Provider_Create_InstanceMI(
    const CMPIBroker* broker, const CMPIContext* context, CMPIStatus*) {
  return static_cast<CMPIInstanceMI*>(createInterface(
      computerSystemAdapterState, computerSystemRegistration, broker, context, 'I'));
}

CIMPLE_EXPORT CMPIMethodMI* ZYPH_ComputerSystem_Provider_Create_MethodMI(
    const CMPIBroker* broker, const CMPIContext* context, CMPIStatus*) {
  return static_cast<CMPIMethodMI*>(createInterface(
      computerSystemAdapterState, computerSystemRegistration, broker, context, 'M'));
}

CIMPLE_EXPORT CMPIInstanceMI* ZYPH_OperatingSystem_Provider_Create_InstanceMI(
    const CMPIBroker* broker, const CMPIContext* context, CMPIStatus*) {
  return static_cast<CMPIInstanceMI*>(createInterface(
      operatingSystemAdapterState, operatingSystemRegistration, broker, context, 'I'));
}

CIMPLE_EXPORT CMPIMethodMI* ZYPH_OperatingSystem_Provider_Create_MethodMI(
    const CMPIBroker* broker, const CMPIContext* context, CMPIStatus*) {
  return static_cast<CMPIMethodMI*>(createInterface(
      operatingSystemAdapterState, operatingSystemRegistration, broker, context, 'M'));
}

}  // extern "C"
