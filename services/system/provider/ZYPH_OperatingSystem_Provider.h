// The provider of ZYPH_OperatingSystem: the appliance's running operating system, and its
// methods to shut down, reboot, and read and set the system time zone.
// Failures: each call answers a provider status (Provider.h) and never throws; a method's own
// outcome is its return_value, its failures logged.
//
// The methods below that are supported act only on the served instance. Invoked on the class (a
// path without keys, every key of `self` null) they run; invoked on a path with keys, each of the
// four keys must be given and equal what an enumeration gives at that moment (CreationClassName,
// CSCreationClassName and CSName, the host name, without regard to letter case; Name exactly).
// Any other path makes them do nothing (no command run, no file touched, no out-parameter set),
// log one error line naming the method and the path, and answer INVOKE_METHOD_FAILED (130).
#pragma once

#include "runtime.h"

#include "CIM_ConcreteJob.h"
#include "ZYPH_OperatingSystem.h"
#include "host_clock.h"
#include "zyph/service_provider.h"

// The framework's "system" service, built while the library is loaded.
extern ZYPH_EXPORT ZYPH::ServiceProvider g_systemService;

namespace cimple {

class ZYPH_OperatingSystem_Provider {
 public:
  typedef ZYPH_OperatingSystem Class;

  ZYPH_OperatingSystem_Provider() {}
  ~ZYPH_OperatingSystem_Provider() {}

  // Nothing to prepare or release: LOAD_OK (0) and UNLOAD_OK (0). Every call of a provider
  // object reads the host afresh and keeps no state; safe from any thread.
  Load_Status load();
  Unload_Status unload();
  // Refused with GET_INSTANCE_UNSUPPORTED (61); `instance` is left as it was.
  Get_Instance_Status get_instance(const ZYPH_OperatingSystem* model,
                                   ZYPH_OperatingSystem*& instance);
  // Delivers the one instance that describes the running operating system, read now, and
  // answers ENUM_INSTANCES_OK (0).
  Enum_Instances_Status enum_instances(const ZYPH_OperatingSystem* model,
                                       Enum_Instances_Handler<ZYPH_OperatingSystem>* handler);
  // Refused, changing nothing: CREATE_INSTANCE_UNSUPPORTED (81), DELETE_INSTANCE_UNSUPPORTED
  // (91), MODIFY_INSTANCE_UNSUPPORTED (101).
  Create_Instance_Status create_instance(ZYPH_OperatingSystem* instance);
  Delete_Instance_Status delete_instance(const ZYPH_OperatingSystem* instance);
  Modify_Instance_Status modify_instance(const ZYPH_OperatingSystem* model,
                                         const ZYPH_OperatingSystem* instance);

  // Not supported on any path (INVOKE_METHOD_UNSUPPORTED, 131); every parameter is left as it
  // was.
  Invoke_Method_Status RequestStateChange(const ZYPH_OperatingSystem* self,
                                          const Property<uint16>& RequestedState,
                                          CIM_ConcreteJob*& Job,
                                          const Property<Datetime>& TimeoutPeriod,
                                          Property<uint32>& return_value);
  // Start a reboot or a halt in 5 seconds: return_value 0 when the command ran and succeeded;
  // INVOKE_METHOD_FAILED (130) on a foreign path.
  Invoke_Method_Status Reboot(const ZYPH_OperatingSystem* self, Property<uint32>& return_value);
  Invoke_Method_Status Shutdown(const ZYPH_OperatingSystem* self, Property<uint32>& return_value);
  // Not supported on any path (INVOKE_METHOD_UNSUPPORTED, 131); every parameter is left as it
  // was.
  Invoke_Method_Status GetOVFEnvContent(const ZYPH_OperatingSystem* self, Property<String>& Content,
                                        Property<uint16>& return_value);
  // return_value 0 when the zone was set, 1 when it was not (a null TimeZone sets none, logged);
  // INVOKE_METHOD_FAILED (130) on a foreign path.
  Invoke_Method_Status SetTimeZone(const ZYPH_OperatingSystem* self,
                                   const Property<String>& TimeZone,
                                   Property<uint16>& return_value);
  // return_value 0 with the zone name in Timezone, or 1 (Timezone untouched) when none is known;
  // INVOKE_METHOD_FAILED (130) on a foreign path.
  Invoke_Method_Status GetTimeZone(const ZYPH_OperatingSystem* self, Property<String>& Timezone,
                                   Property<uint16>& return_value);

 private:
  HostClock m_clock;
};

}  // namespace cimple
