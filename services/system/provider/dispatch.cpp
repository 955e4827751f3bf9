#include "dispatch.h"

#include <exception>

#include "ZYPH_ComputerSystem_Provider.h"
#include "ZYPH_OperatingSystem_Provider.h"
#include "zyph/log.h"

namespace cimple {

namespace {

// Compares two names ignoring the case of ASCII letters only.
bool sameMethodName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = (*a >= 'A' && *a <= 'Z') ? static_cast<char>(*a - 'A' + 'a') : *a;
    char y = (*b >= 'A' && *b <= 'Z') ? static_cast<char>(*b - 'A' + 'a') : *b;
    if (x != y) return false;
    if (x == '\0') return true;
  }
}

const char* methodName(const void* methodRecord) {
  const Instance* header = static_cast<const Instance*>(methodRecord);
  return header->meta_class->name;
}

// Stands between an enumeration and the runtime's callback, so that the closing call can be
// made on the runtime's behalf when the provider failed before it.
struct EnumerationGuard {
  Enum_Instances_Proc callback;
  void* clientData;
  bool closed;

  static bool forward(Instance* instance, Enum_Instances_Status status, void* data) {
    EnumerationGuard* guard = static_cast<EnumerationGuard*>(data);
    if (instance == nullptr) guard->closed = true;
    return guard->callback(instance, status, guard->clientData);
  }
};

int invokeComputerSystem(ZYPH_ComputerSystem_Provider* provider, const void* self, void* record) {
  const ZYPH_ComputerSystem* instance = static_cast<const ZYPH_ComputerSystem*>(self);
  const char* name = methodName(record);
  if (sameMethodName(name, "RequestStateChange")) {
    auto* m = static_cast<CIM_EnabledLogicalElement_RequestStateChange_method*>(record);
    return provider->RequestStateChange(instance, m->RequestedState, m->Job, m->TimeoutPeriod,
                                        m->return_value);
  }
  if (sameMethodName(name, "SetPowerState")) {
    auto* m = static_cast<CIM_ComputerSystem_SetPowerState_method*>(record);
    return provider->SetPowerState(instance, m->PowerState, m->Time, m->return_value);
  }
  return -1;
}

int invokeOperatingSystem(ZYPH_OperatingSystem_Provider* provider, const void* self,
                          void* record) {
  const ZYPH_OperatingSystem* instance = static_cast<const ZYPH_OperatingSystem*>(self);
  const char* name = methodName(record);
  if (sameMethodName(name, "RequestStateChange")) {
    auto* m = static_cast<CIM_EnabledLogicalElement_RequestStateChange_method*>(record);
    return provider->RequestStateChange(instance, m->RequestedState, m->Job, m->TimeoutPeriod,
                                        m->return_value);
  }
  if (sameMethodName(name, "Reboot")) {
    auto* m = static_cast<CIM_OperatingSystem_Reboot_method*>(record);
    return provider->Reboot(instance, m->return_value);
  }
  if (sameMethodName(name, "Shutdown")) {
    auto* m = static_cast<CIM_OperatingSystem_Shutdown_method*>(record);
    return provider->Shutdown(instance, m->return_value);
  }
  if (sameMethodName(name, "GetOVFEnvContent")) {
    auto* m = static_cast<ZYPH_OperatingSystem_GetOVFEnvContent_method*>(record);
    return provider->GetOVFEnvContent(instance, m->Content, m->return_value);
  }
  if (sameMethodName(name, "SetTimeZone")) {
    auto* m = static_cast<ZYPH_OperatingSystem_SetTimeZone_method*>(record);
    return provider->SetTimeZone(instance, m->TimeZone, m->return_value);
  }
  if (sameMethodName(name, "GetTimeZone")) {
    auto* m = static_cast<ZYPH_OperatingSystem_GetTimeZone_method*>(record);
    return provider->GetTimeZone(instance, m->Timezone, m->return_value);
  }
  return -1;
}

// One dispatch for both providers: INVOKE does the method table, every other code goes to the
// runtime's templates. An exception is logged and answered with -1; an enumeration that it cut
// short still gets its closing callback.
template <class PROVIDER, int (*INVOKE)(PROVIDER*, const void*, void*)>
int dispatch(const Registration* registration, int operation, void* arg0, void* arg1, void* arg2,
             void* arg3, void* arg4, void* arg5, void* arg6, void* arg7) {
  EnumerationGuard guard = {nullptr, nullptr, false};
  try {
    if (operation == OPERATION_INVOKE_METHOD) {
      return INVOKE(static_cast<PROVIDER*>(arg0), arg1, arg2);
    }
    if (operation == OPERATION_ENUM_INSTANCES) {
      guard.callback = reinterpret_cast<Enum_Instances_Proc>(arg2);
      guard.clientData = arg3;
      arg2 = reinterpret_cast<void*>(&EnumerationGuard::forward);
      arg3 = &guard;
    }
    return Instance_Provider_Proc_T<PROVIDER>::proc(registration, operation, arg0, arg1, arg2,
                                                    arg3, arg4, arg5, arg6, arg7);
  } catch (const std::exception& e) {
    ZYPH_LOG_ERROR("Exception in provider operation " << operation << ": " << e.what()
                                                      << ". provider=" << registration->provider_name);
  } catch (...) {
    ZYPH_LOG_ERROR("Unknown exception in provider operation " << operation
                                                              << ". provider=" << registration->provider_name);
  }
  if (guard.callback != nullptr && !guard.closed) {
    try {
      guard.callback(nullptr, -1, guard.clientData);
    } catch (...) {
      ZYPH_LOG_ERROR("Exception while closing an enumeration. provider=" << registration->provider_name);
    }
  }
  return -1;
}

}  // namespace

int ZYPH_ComputerSystem_Provider_proc(const Registration* registration, int operation, void* arg0,
                                      void* arg1, void* arg2, void* arg3, void* arg4, void* arg5,
                                      void* arg6, void* arg7) {
  return dispatch<ZYPH_ComputerSystem_Provider, invokeComputerSystem>(
      registration, operation, arg0, arg1, arg2, arg3, arg4, arg5, arg6, arg7);
}

int ZYPH_OperatingSystem_Provider_proc(const Registration* registration, int operation,
                                       void* arg0, void* arg1, void* arg2, void* arg3, void* arg4,
                                       void* arg5, void* arg6, void* arg7) {
  return dispatch<ZYPH_OperatingSystem_Provider, invokeOperatingSystem>(
      registration, operation, arg0, arg1, arg2, arg3, arg4, arg5, arg6, arg7);
}

}  // namespace cimple
