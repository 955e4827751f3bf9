// The provider of ZYPH_ComputerSystem: the appliance seen as a computer system, named by its
// host name. Instances cannot be changed and the inherited methods are not supported.
// Failures: each call answers a provider status (Provider.h) and never throws.
#pragma once

#include "runtime.h"

#include "CIM_ConcreteJob.h"
#include "ZYPH_ComputerSystem.h"

namespace cimple {

class ZYPH_ComputerSystem_Provider {
 public:
  typedef ZYPH_ComputerSystem Class;

  ZYPH_ComputerSystem_Provider() {}
  ~ZYPH_ComputerSystem_Provider() {}

  // Nothing to prepare or release: LOAD_OK (0) and UNLOAD_OK (0). Every call of a provider
  // object reads the host afresh and keeps no state; safe from any thread.
  Load_Status load();
  Unload_Status unload();
  // Refused with GET_INSTANCE_UNSUPPORTED (61); `instance` is left as it was.
  Get_Instance_Status get_instance(const ZYPH_ComputerSystem* model,
                                   ZYPH_ComputerSystem*& instance);
  // Delivers the one instance of the appliance, named by the host name read now, with the class
  // defaults of the properties that have one (the rest null), and answers ENUM_INSTANCES_OK (0).
  Enum_Instances_Status enum_instances(const ZYPH_ComputerSystem* model,
                                       Enum_Instances_Handler<ZYPH_ComputerSystem>* handler);
  // Refused, changing nothing: CREATE_INSTANCE_UNSUPPORTED (81), DELETE_INSTANCE_UNSUPPORTED
  // (91), MODIFY_INSTANCE_UNSUPPORTED (101).
  Create_Instance_Status create_instance(ZYPH_ComputerSystem* instance);
  Delete_Instance_Status delete_instance(const ZYPH_ComputerSystem* instance);
  Modify_Instance_Status modify_instance(const ZYPH_ComputerSystem* model,
                                         const ZYPH_ComputerSystem* instance);

  // Not supported on any path (INVOKE_METHOD_UNSUPPORTED, 131); every parameter is left as it
  // was.
  Invoke_Method_Status RequestStateChange(const ZYPH_ComputerSystem* self,
                                          const Property<uint16>& RequestedState,
                                          CIM_ConcreteJob*& Job,
                                          const Property<Datetime>& TimeoutPeriod,
                                          Property<uint32>& return_value);
  Invoke_Method_Status SetPowerState(const ZYPH_ComputerSystem* self,
                                     const Property<uint32>& PowerState,
                                     const Property<Datetime>& Time,
                                     Property<uint32>& return_value);
};

}  // namespace cimple
