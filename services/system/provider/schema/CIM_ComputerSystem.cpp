// The meta records of CIM_ComputerSystem.
#include "CIM_ComputerSystem.h"

#include "meta_records.h"

namespace cimple {

namespace {

// The return value is recorded like a parameter, named return_value and flagged CIMPLE_FLAG_OUT,
// so the struct can carry it beside the inputs.
SCHEMA_PARAMETER(CIM_ComputerSystem_SetPowerState_method, PowerState, CIMPLE_FLAG_IN, UINT32);
SCHEMA_PARAMETER(CIM_ComputerSystem_SetPowerState_method, Time, CIMPLE_FLAG_IN, DATETIME);
SCHEMA_PARAMETER(CIM_ComputerSystem_SetPowerState_method, return_value, CIMPLE_FLAG_OUT, UINT32);
// Keep this order equal to that of the struct's members: PowerState, Time, return_value.
// SCHEMA_FEATURE takes the struct's name, an underscore and the parameter's name, so renaming a
// parameter means changing its entry here too.
const Meta_Feature* const SetPowerState_parameters[] = {
    SCHEMA_FEATURE(CIM_ComputerSystem_SetPowerState_method_PowerState),
    SCHEMA_FEATURE(CIM_ComputerSystem_SetPowerState_method_Time),
    SCHEMA_FEATURE(CIM_ComputerSystem_SetPowerState_method_return_value),
};

}  // namespace

SCHEMA_METHOD(CIM_ComputerSystem_SetPowerState_method, SetPowerState, SetPowerState_parameters, UINT32);

// The header adds no NameFormat member, since the members of CIM_System come first in the struct.
// This record replaces the inherited one in the feature list without changing the layout.
SCHEMA_PROPERTY(CIM_ComputerSystem, NameFormat, 0, STRING, 0, nullptr);
// The -1 goes with the Array<uint16> member in the header; a scalar such as ResetCapability has 0.
SCHEMA_PROPERTY(CIM_ComputerSystem, Dedicated, 0, UINT16, -1, nullptr);
SCHEMA_PROPERTY(CIM_ComputerSystem, OtherDedicatedDescriptions, 0, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_ComputerSystem, ResetCapability, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ComputerSystem, PowerManagementCapabilities, 0, UINT16, -1, nullptr);

SCHEMA_CLASS(CIM_ComputerSystem, CIMPLE_FLAG_CLASS,
             &CIM_System::static_meta_class, 2,
             SCHEMA_FEATURES_CIM_ComputerSystem);

}  // namespace cimple
