// The meta records of ZYPH_OperatingSystem.
#include "ZYPH_OperatingSystem.h"

#include "meta_records.h"

namespace cimple {

namespace {

SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetOVFEnvContent_method, Content, CIMPLE_FLAG_IN | CIMPLE_FLAG_OUT, STRING);
SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetOVFEnvContent_method, return_value, CIMPLE_FLAG_OUT, UINT16);
const Meta_Feature* const GetOVFEnvContent_parameters[] = {
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetOVFEnvContent_method_Content),
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetOVFEnvContent_method_return_value),
};

SCHEMA_PARAMETER(ZYPH_OperatingSystem_SetTimeZone_method, TimeZone, CIMPLE_FLAG_IN, STRING);
SCHEMA_PARAMETER(ZYPH_OperatingSystem_SetTimeZone_method, return_value, CIMPLE_FLAG_OUT, UINT16);
const Meta_Feature* const SetTimeZone_parameters[] = {
    SCHEMA_FEATURE(ZYPH_OperatingSystem_SetTimeZone_method_TimeZone),
    SCHEMA_FEATURE(ZYPH_OperatingSystem_SetTimeZone_method_return_value),
};

SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetTimeZone_method, Timezone, CIMPLE_FLAG_IN | CIMPLE_FLAG_OUT, STRING);
SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetTimeZone_method, return_value, CIMPLE_FLAG_OUT, UINT16);
const Meta_Feature* const GetTimeZone_parameters[] = {
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetTimeZone_method_Timezone),
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetTimeZone_method_return_value),
};

}  // namespace

SCHEMA_METHOD(ZYPH_OperatingSystem_GetOVFEnvContent_method, GetOVFEnvContent, GetOVFEnvContent_parameters, UINT16);
SCHEMA_METHOD(ZYPH_OperatingSystem_SetTimeZone_method, SetTimeZone, SetTimeZone_parameters, UINT16);
SCHEMA_METHOD(ZYPH_OperatingSystem_GetTimeZone_method, GetTimeZone, GetTimeZone_parameters, UINT16);

SCHEMA_PROPERTY(ZYPH_OperatingSystem, RunningInOVFEnv, 0, BOOLEAN, 0, nullptr);
SCHEMA_PROPERTY(ZYPH_OperatingSystem, OVFEnvContentAvailable, 0, BOOLEAN, 0, nullptr);

namespace {

const Meta_Feature* const features[] = {
    SCHEMA_FEATURE(_CIM_ManagedElement_Caption),                                             // 0
    SCHEMA_FEATURE(_CIM_ManagedElement_Description),                                         // 1
    SCHEMA_FEATURE(_CIM_ManagedElement_ElementName),                                         // 2
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_InstallDate),                                   // 3
    SCHEMA_FEATURE(_CIM_OperatingSystem_Name),                                               // 4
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
    SCHEMA_FEATURE(_CIM_OperatingSystem_CSCreationClassName),                                // 21
    SCHEMA_FEATURE(_CIM_OperatingSystem_CSName),                                             // 22
    SCHEMA_FEATURE(_CIM_OperatingSystem_CreationClassName),                                  // 23
    SCHEMA_FEATURE(_CIM_OperatingSystem_OSType),                                             // 24
    SCHEMA_FEATURE(_CIM_OperatingSystem_OtherTypeDescription),                               // 25
    SCHEMA_FEATURE(_CIM_OperatingSystem_Version),                                            // 26
    SCHEMA_FEATURE(_CIM_OperatingSystem_LastBootUpTime),                                     // 27
    SCHEMA_FEATURE(_CIM_OperatingSystem_LocalDateTime),                                      // 28
    SCHEMA_FEATURE(_CIM_OperatingSystem_CurrentTimeZone),                                    // 29
    SCHEMA_FEATURE(_CIM_OperatingSystem_NumberOfLicensedUsers),                              // 30
    SCHEMA_FEATURE(_CIM_OperatingSystem_NumberOfUsers),                                      // 31
    SCHEMA_FEATURE(_CIM_OperatingSystem_NumberOfProcesses),                                  // 32
    SCHEMA_FEATURE(_CIM_OperatingSystem_MaxNumberOfProcesses),                               // 33
    SCHEMA_FEATURE(_CIM_OperatingSystem_TotalSwapSpaceSize),                                 // 34
    SCHEMA_FEATURE(_CIM_OperatingSystem_TotalVirtualMemorySize),                             // 35
    SCHEMA_FEATURE(_CIM_OperatingSystem_FreeVirtualMemory),                                  // 36
    SCHEMA_FEATURE(_CIM_OperatingSystem_FreePhysicalMemory),                                 // 37
    SCHEMA_FEATURE(_CIM_OperatingSystem_TotalVisibleMemorySize),                             // 38
    SCHEMA_FEATURE(_CIM_OperatingSystem_SizeStoredInPagingFiles),                            // 39
    SCHEMA_FEATURE(_CIM_OperatingSystem_FreeSpaceInPagingFiles),                             // 40
    SCHEMA_FEATURE(_CIM_OperatingSystem_MaxProcessMemorySize),                               // 41
    SCHEMA_FEATURE(_CIM_OperatingSystem_Distributed),                                        // 42
    SCHEMA_FEATURE(_CIM_OperatingSystem_MaxProcessesPerUser),                                // 43
    SCHEMA_FEATURE(CIM_OperatingSystem_Reboot_method::static_meta_class),                    // 44
    SCHEMA_FEATURE(CIM_OperatingSystem_Shutdown_method::static_meta_class),                  // 45
    SCHEMA_FEATURE(_ZYPH_OperatingSystem_RunningInOVFEnv),                                   // 46
    SCHEMA_FEATURE(_ZYPH_OperatingSystem_OVFEnvContentAvailable),                            // 47
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetOVFEnvContent_method::static_meta_class),         // 48
    SCHEMA_FEATURE(ZYPH_OperatingSystem_SetTimeZone_method::static_meta_class),              // 49
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetTimeZone_method::static_meta_class),              // 50
};

// 1 where ZYPH_OperatingSystem declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0-9
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 10-19
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 20-29
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 30-39
    0, 0, 0, 0, 0, 0, 1, 1, 1, 1,  // 40-49
    1,                             // 50
};

}  // namespace

SCHEMA_CLASS(ZYPH_OperatingSystem, CIMPLE_FLAG_CLASS, features, locals, &CIM_OperatingSystem::static_meta_class, 4);

}  // namespace cimple
