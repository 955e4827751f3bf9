#include "ZYPH_ComputerSystem_Provider.h"

#include "zyph/resource.h"

namespace cimple {

int ZYPH_ComputerSystem_Provider::load() { return 0; }

int ZYPH_ComputerSystem_Provider::unload() { return 0; }

int ZYPH_ComputerSystem_Provider::get_instance(const ZYPH_ComputerSystem*, ZYPH_ComputerSystem*&) {
  return GET_INSTANCE_UNSUPPORTED;
}

int ZYPH_ComputerSystem_Provider::enum_instances(
    const ZYPH_ComputerSystem*, Enum_Instances_Handler<ZYPH_ComputerSystem>* handler) {
  ZYPH_ComputerSystem* instance = ZYPH_ComputerSystem::create(false);
  instance->CreationClassName.set("ZYPH_ComputerSystem");
  instance->PrimaryOwnerName.set("root");
  instance->Name.set(ZYPH::Resource::getComputerName().c_str());
  handler->handle(instance);
  return 0;
}

int ZYPH_ComputerSystem_Provider::create_instance(ZYPH_ComputerSystem*) {
  return CREATE_INSTANCE_UNSUPPORTED;
}

int ZYPH_ComputerSystem_Provider::delete_instance(const ZYPH_ComputerSystem*) {
  return DELETE_INSTANCE_UNSUPPORTED;
}

int ZYPH_ComputerSystem_Provider::modify_instance(const ZYPH_ComputerSystem*,
                                                  const ZYPH_ComputerSystem*) {
  return MODIFY_INSTANCE_UNSUPPORTED;
}

int ZYPH_ComputerSystem_Provider::RequestStateChange(const ZYPH_ComputerSystem*,
                                                     const Property<uint16>&, CIM_ConcreteJob*&,
                                                     const Property<Datetime>&,
                                                     Property<uint32>&) {
  return INVOKE_METHOD_UNSUPPORTED;
}

int ZYPH_ComputerSystem_Provider::SetPowerState(const ZYPH_ComputerSystem*,
                                                const Property<uint32>&,
                                                const Property<Datetime>&, Property<uint32>&) {
  return INVOKE_METHOD_UNSUPPORTED;
}

}  // namespace cimple
