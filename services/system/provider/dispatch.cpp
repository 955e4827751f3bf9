#include "dispatch.h"

#include "ascii_case.h"
#include "dispatch_guard.h"

#include "ZYPH_ComputerSystem_Provider.h"
#include "ZYPH_OperatingSystem_Provider.h"

namespace cimple {

namespace {

// Reads the record as an Instance before its real type is known, so it must be non-null, start
// with that header and have its meta_class set.
const char* methodName(const void* methodRecord) {
  const Instance* header = static_cast<const Instance*>(methodRecord);
  return header->meta_class->name;
}

int invokeComputerSystem(ZYPH_ComputerSystem_Provider* provider, const void* self, void* record) {
  const ZYPH_ComputerSystem* instance = static_cast<const ZYPH_ComputerSystem*>(self);
  const char* name = methodName(record);
  if (equalIgnoringAsciiCase(name, "RequestStateChange")) {
    auto* m = static_cast<CIM_EnabledLogicalElement_RequestStateChange_method*>(record);
    return provider->RequestStateChange(instance, m->RequestedState, m->Job, m->TimeoutPeriod,
                                        m->return_value);
  }
  if (equalIgnoringAsciiCase(name, "SetPowerState")) {
    auto* m = static_cast<CIM_ComputerSystem_SetPowerState_method*>(record);
    return provider->SetPowerState(instance, m->PowerState, m->Time, m->return_value);
  }
  return INVOKE_METHOD_UNSUPPORTED;
}

int invokeOperatingSystem(ZYPH_OperatingSystem_Provider* provider, const void* self, void* record) {
  const ZYPH_OperatingSystem* instance = static_cast<const ZYPH_OperatingSystem*>(self);
  const char* name = methodName(record);
  if (equalIgnoringAsciiCase(name, "RequestStateChange")) {
    auto* m = static_cast<CIM_EnabledLogicalElement_RequestStateChange_method*>(record);
    return provider->RequestStateChange(instance, m->RequestedState, m->Job, m->TimeoutPeriod,
                                        m->return_value);
  }
  if (equalIgnoringAsciiCase(name, "Reboot")) {
    auto* m = static_cast<CIM_OperatingSystem_Reboot_method*>(record);
    return provider->Reboot(instance, m->return_value);
  }
  if (equalIgnoringAsciiCase(name, "Shutdown")) {
    auto* m = static_cast<CIM_OperatingSystem_Shutdown_method*>(record);
    return provider->Shutdown(instance, m->return_value);
  }
  if (equalIgnoringAsciiCase(name, "GetOVFEnvContent")) {
    auto* m = static_cast<ZYPH_OperatingSystem_GetOVFEnvContent_method*>(record);
    return provider->GetOVFEnvContent(instance, m->Content, m->return_value);
  }
  if (equalIgnoringAsciiCase(name, "SetTimeZone")) {
    auto* m = static_cast<ZYPH_OperatingSystem_SetTimeZone_method*>(record);
    return provider->SetTimeZone(instance, m->TimeZone, m->return_value);
  }
  if (equalIgnoringAsciiCase(name, "GetTimeZone")) {
    auto* m = static_cast<ZYPH_OperatingSystem_GetTimeZone_method*>(record);
    return provider->GetTimeZone(instance, m->Timezone, m->return_value);
  }
  return INVOKE_METHOD_UNSUPPORTED;
}

}  // namespace

int ZYPH_ComputerSystem_Provider_proc(const Registration* registration, int operation, void* arg0,
                                      void* arg1, void* arg2, void* arg3, void* arg4, void* arg5,
                                      void* arg6, void* arg7) {
  // The handler is a template argument, so it is fixed at compile time and must accept a pointer
  // to the provider class named beside it.
  return guardedDispatch<ZYPH_ComputerSystem_Provider, invokeComputerSystem>(
      registration, operation, arg0, arg1, arg2, arg3, arg4, arg5, arg6, arg7);
}

int ZYPH_OperatingSystem_Provider_proc(const Registration* registration, int operation, void* arg0,
                                       void* arg1, void* arg2, void* arg3, void* arg4, void* arg5,
                                       void* arg6, void* arg7) {
  return guardedDispatch<ZYPH_OperatingSystem_Provider, invokeOperatingSystem>(
      registration, operation, arg0, arg1, arg2, arg3, arg4, arg5, arg6, arg7);
}

}  // namespace cimple
