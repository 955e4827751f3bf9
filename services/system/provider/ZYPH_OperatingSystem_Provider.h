// The provider of ZYPH_OperatingSystem: the appliance's running operating system, and its
// methods to shut down, reboot, and read and set the system time zone.
#pragma once

#include <cimple/cimple.h>

#include "CIM_ConcreteJob.h"
#include "ZYPH_OperatingSystem.h"
#include "zyph/service_provider.h"

// The framework's "system" service, built while the library is loaded.
extern CIMPLE_EXPORT ZYPH::ServiceProvider g_systemService;

namespace cimple {

class ZYPH_OperatingSystem_Provider {
 public:
  typedef ZYPH_OperatingSystem Class;

  ZYPH_OperatingSystem_Provider() {}
  ~ZYPH_OperatingSystem_Provider() {}

  int load();
  int unload();
  // Refused with 61; `instance` is left as it was.
  int get_instance(const ZYPH_OperatingSystem* model, ZYPH_OperatingSystem*& instance);
  // Delivers the one instance that describes the running operating system.
  int enum_instances(const ZYPH_OperatingSystem* model,
                     Enum_Instances_Handler<ZYPH_OperatingSystem>* handler);
  int create_instance(ZYPH_OperatingSystem* instance);
  int delete_instance(const ZYPH_OperatingSystem* instance);
  int modify_instance(const ZYPH_OperatingSystem* model, const ZYPH_OperatingSystem* instance);

  // Not supported (131); every parameter is left as it was.
  int RequestStateChange(const ZYPH_OperatingSystem* self, const Property<uint16>& RequestedState,
                         CIM_ConcreteJob*& Job, const Property<Datetime>& TimeoutPeriod,
                         Property<uint32>& return_value);
  // Start a reboot or a halt in 5 seconds: return_value 0 when the command ran and succeeded.
  int Reboot(const ZYPH_OperatingSystem* self, Property<uint32>& return_value);
  int Shutdown(const ZYPH_OperatingSystem* self, Property<uint32>& return_value);
  // Not supported (131); every parameter is left as it was.
  int GetOVFEnvContent(const ZYPH_OperatingSystem* self, Property<String>& Content,
                       Property<uint16>& return_value);
  // return_value 0 when the zone was set, 1 when it was not.
  int SetTimeZone(const ZYPH_OperatingSystem* self, const Property<String>& TimeZone,
                  Property<uint16>& return_value);
  // return_value 0 with the zone name in Timezone, or 1 (Timezone untouched) when none is known.
  int GetTimeZone(const ZYPH_OperatingSystem* self, Property<String>& Timezone,
                  Property<uint16>& return_value);
};

}  // namespace cimple
