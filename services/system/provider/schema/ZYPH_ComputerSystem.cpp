// The meta records of ZYPH_ComputerSystem.
#include "ZYPH_ComputerSystem.h"

#include "meta_records.h"

namespace cimple {

namespace {

const Meta_Feature* const features[] = {
    SCHEMA_FEATURE(_CIM_ManagedElement_Caption),                                             // 0
    SCHEMA_FEATURE(_CIM_ManagedElement_Description),                                         // 1
    SCHEMA_FEATURE(_CIM_ManagedElement_ElementName),                                         // 2
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_InstallDate),                                   // 3
    SCHEMA_FEATURE(_CIM_System_Name),                                                        // 4
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperationalStatus),                             // 5
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_StatusDescriptions),                            // 6
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_Status),                                        // 7
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_HealthState),                                   // 8
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_PrimaryStatus),                                 // 9
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_DetailedStatus),                                // 10
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperatingStatus),                               // 11
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_CommunicationStatus),                           // 12
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_EnabledState),                                 // 13
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_OtherEnabledState),                            // 14
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_RequestedState),                               // 15
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_EnabledDefault),                               // 16
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_TimeOfLastStateChange),                        // 17
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_AvailableRequestedStates),                     // 18
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_TransitioningToState),                         // 19
    SCHEMA_FEATURE(CIM_EnabledLogicalElement_RequestStateChange_method::static_meta_class),  // 20
    SCHEMA_FEATURE(_CIM_System_CreationClassName),                                           // 21
    SCHEMA_FEATURE(_CIM_ComputerSystem_NameFormat),                                          // 22
    SCHEMA_FEATURE(_CIM_System_PrimaryOwnerName),                                            // 23
    SCHEMA_FEATURE(_CIM_System_PrimaryOwnerContact),                                         // 24
    SCHEMA_FEATURE(_CIM_System_Roles),                                                       // 25
    SCHEMA_FEATURE(_CIM_System_OtherIdentifyingInfo),                                        // 26
    SCHEMA_FEATURE(_CIM_System_IdentifyingDescriptions),                                     // 27
    SCHEMA_FEATURE(_CIM_ComputerSystem_Dedicated),                                           // 28
    SCHEMA_FEATURE(_CIM_ComputerSystem_OtherDedicatedDescriptions),                          // 29
    SCHEMA_FEATURE(_CIM_ComputerSystem_ResetCapability),                                     // 30
    SCHEMA_FEATURE(_CIM_ComputerSystem_PowerManagementCapabilities),                         // 31
    SCHEMA_FEATURE(CIM_ComputerSystem_SetPowerState_method::static_meta_class),              // 32
};

// 1 where ZYPH_ComputerSystem declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0-9
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 10-19
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 20-29
    0, 0, 0,                       // 30-32
};

}  // namespace

SCHEMA_CLASS(ZYPH_ComputerSystem, CIMPLE_FLAG_CLASS, features, locals, &CIM_ComputerSystem::static_meta_class, 2);

}  // namespace cimple
