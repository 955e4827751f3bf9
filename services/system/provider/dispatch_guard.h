// The guard around a provider's dispatch: every request goes to the runtime's dispatch templates
// (methods to a table of the provider's own), and no exception leaves it.
#pragma once

#include <exception>

#include "runtime.h"
#include "zyph/log.h"

namespace cimple {

namespace dispatch_detail {

// The operation codes that the dispatch itself looks at.
const int kEnumerateInstances = 6;
const int kInvokeMethod = 10;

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

}  // namespace dispatch_detail

// Dispatches one request of the runtime to PROVIDER: code 10 (a method) to INVOKE, which returns
// the method's status (0, 130 or 131; 131 for a name the provider does not have), every other
// code to the
// runtime's templates. An exception is logged; a method it cut short answers
// INVOKE_METHOD_FAILED, an enumeration ENUM_INSTANCES_FAILED (after its closing callback, if
// the provider had not made it), any other operation -1.
template <class PROVIDER, int (*INVOKE)(PROVIDER*, const void*, void*)>
int guardedDispatch(const Registration* registration, int operation, void* arg0, void* arg1,
                    void* arg2, void* arg3, void* arg4, void* arg5, void* arg6, void* arg7) {
  using namespace dispatch_detail;
  EnumerationGuard guard = {nullptr, nullptr, false};
  try {
    if (operation == kInvokeMethod) {
      return INVOKE(static_cast<PROVIDER*>(arg0), arg1, arg2);
    }
    if (operation == kEnumerateInstances) {
      guard.callback = reinterpret_cast<Enum_Instances_Proc>(arg2);
      guard.clientData = arg3;
      arg2 = reinterpret_cast<void*>(&EnumerationGuard::forward);
      arg3 = &guard;
    }
    return Instance_Provider_Proc_T<PROVIDER>::proc(registration, operation, arg0, arg1, arg2, arg3,
                                                    arg4, arg5, arg6, arg7);
  } catch (const std::exception& e) {
    ZYPH_LOG_ERROR("Exception in provider operation "
                   << operation << ": " << e.what()
                   << ". provider=" << registration->provider_name);
  } catch (...) {
    ZYPH_LOG_ERROR("Unknown exception in provider operation "
                   << operation << ". provider=" << registration->provider_name);
  }
  if (operation == kInvokeMethod) return INVOKE_METHOD_FAILED;
  if (operation != kEnumerateInstances) return -1;
  if (guard.callback != nullptr && !guard.closed) {
    try {
      guard.callback(nullptr, ENUM_INSTANCES_FAILED, guard.clientData);
    } catch (...) {
      ZYPH_LOG_ERROR(
          "Exception while closing an enumeration. provider=" << registration->provider_name);
    }
  }
  return ENUM_INSTANCES_FAILED;
}

}  // namespace cimple
