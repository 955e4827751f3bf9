#include "ZYPH_ComputerSystem_Provider.h"

#include "zyph/resource.h"

namespace cimple {

Load_Status ZYPH_ComputerSystem_Provider::load() { return LOAD_OK; }

Unload_Status ZYPH_ComputerSystem_Provider::unload() { return UNLOAD_OK; }

Get_Instance_Status ZYPH_ComputerSystem_Provider::get_instance(const ZYPH_ComputerSystem*,
                                                               ZYPH_ComputerSystem*&) {
  return GET_INSTANCE_UNSUPPORTED;
}

Enum_Instances_Status ZYPH_ComputerSystem_Provider::enum_instances(
    const ZYPH_ComputerSystem*, Enum_Instances_Handler<ZYPH_ComputerSystem>* handler) {
  // The class defaults stay (a get that the runtime answers by enumerating shows them too); every
  // other property but the three below is null.
  ZYPH_ComputerSystem* instance = ZYPH_ComputerSystem::create(true);
  instance->CreationClassName.set("ZYPH_ComputerSystem");
  instance->PrimaryOwnerName.set("root");
  instance->Name.set(ZYPH::Resource::getComputerName().c_str());
  handler->handle(instance);
  return ENUM_INSTANCES_OK;
}

Create_Instance_Status ZYPH_ComputerSystem_Provider::create_instance(ZYPH_ComputerSystem*) {
  return CREATE_INSTANCE_UNSUPPORTED;
}

Delete_Instance_Status ZYPH_ComputerSystem_Provider::delete_instance(const ZYPH_ComputerSystem*) {
  return DELETE_INSTANCE_UNSUPPORTED;
}

Modify_Instance_Status ZYPH_ComputerSystem_Provider::modify_instance(const ZYPH_ComputerSystem*,
                                                                     const ZYPH_ComputerSystem*) {
  return MODIFY_INSTANCE_UNSUPPORTED;
}

// The parameters are unnamed because none is read or written. A caller has to judge by the
// returned status, since return_value carries no outcome here.
Invoke_Method_Status ZYPH_ComputerSystem_Provider::RequestStateChange(const ZYPH_ComputerSystem*,
                                                                      const Property<uint16>&,
                                                                      CIM_ConcreteJob*&,
                                                                      const Property<Datetime>&,
                                                                      Property<uint32>&) {
  return INVOKE_METHOD_UNSUPPORTED;
}

Invoke_Method_Status ZYPH_ComputerSystem_Provider::SetPowerState(const ZYPH_ComputerSystem*,
                                                                 const Property<uint32>&,
                                                                 const Property<Datetime>&,
                                                                 Property<uint32>&) {
  return INVOKE_METHOD_UNSUPPORTED;
}

}  // namespace cimple
