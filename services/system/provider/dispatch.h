// The dispatch functions stored in the two registrations: extrinsic methods by name, everything
// else through the runtime's dispatch templates. No exception leaves them.
// Failures: a provider status, or -1 for an operation code they do not handle. A method answers
// only 0, INVOKE_METHOD_FAILED (130) or INVOKE_METHOD_UNSUPPORTED (131, also for a method name
// they do not handle), since the runtime takes any other status of a method for success.
#pragma once

#include "runtime.h"

namespace cimple {

int ZYPH_ComputerSystem_Provider_proc(const Registration* registration, int operation, void* arg0,
                                      void* arg1, void* arg2, void* arg3, void* arg4, void* arg5,
                                      void* arg6, void* arg7);

int ZYPH_OperatingSystem_Provider_proc(const Registration* registration, int operation, void* arg0,
                                       void* arg1, void* arg2, void* arg3, void* arg4, void* arg5,
                                       void* arg6, void* arg7);

}  // namespace cimple
