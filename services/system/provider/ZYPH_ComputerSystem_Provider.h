// The provider of ZYPH_ComputerSystem: the appliance seen as a computer system, named by its
// host name. Instances cannot be changed and the inherited methods are not supported.
#pragma once

#include <cimple/cimple.h>

#include "CIM_ConcreteJob.h"
#include "ZYPH_ComputerSystem.h"

namespace cimple {

class ZYPH_ComputerSystem_Provider {
 public:
  typedef ZYPH_ComputerSystem Class;

  ZYPH_ComputerSystem_Provider() {}
  ~ZYPH_ComputerSystem_Provider() {}

  int load();
  int unload();
  // Refused with 61; `instance` is left as it was.
  int get_instance(const ZYPH_ComputerSystem* model, ZYPH_ComputerSystem*& instance);
  // Delivers the one instance of the appliance.
  int enum_instances(const ZYPH_ComputerSystem* model,
                     Enum_Instances_Handler<ZYPH_ComputerSystem>* handler);
  int create_instance(ZYPH_ComputerSystem* instance);
  int delete_instance(const ZYPH_ComputerSystem* instance);
  int modify_instance(const ZYPH_ComputerSystem* model, const ZYPH_ComputerSystem* instance);

  // Not supported (131); every parameter is left as it was.
  int RequestStateChange(const ZYPH_ComputerSystem* self, const Property<uint16>& RequestedState,
                         CIM_ConcreteJob*& Job, const Property<Datetime>& TimeoutPeriod,
                         Property<uint32>& return_value);
  int SetPowerState(const ZYPH_ComputerSystem* self, const Property<uint32>& PowerState,
                    const Property<Datetime>& Time, Property<uint32>& return_value);
};

}  // namespace cimple
