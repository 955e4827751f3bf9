// The meta records of CIM_OperatingSystem.
#include "CIM_OperatingSystem.h"

#include "meta_records.h"

namespace cimple {

namespace {

SCHEMA_PARAMETER(CIM_OperatingSystem_Reboot_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const Reboot_parameters[] = {
    SCHEMA_FEATURE(CIM_OperatingSystem_Reboot_method_return_value),
};

SCHEMA_PARAMETER(CIM_OperatingSystem_Shutdown_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const Shutdown_parameters[] = {
    SCHEMA_FEATURE(CIM_OperatingSystem_Shutdown_method_return_value),
};

}  // namespace

SCHEMA_METHOD(CIM_OperatingSystem_Reboot_method, Reboot, Reboot_parameters, UINT32);
SCHEMA_METHOD(CIM_OperatingSystem_Shutdown_method, Shutdown, Shutdown_parameters, UINT32);

SCHEMA_PROPERTY(CIM_OperatingSystem, Name, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, CSCreationClassName, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, CSName, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, CreationClassName, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, OSType, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, OtherTypeDescription, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, Version, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, LastBootUpTime, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, LocalDateTime, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, CurrentTimeZone, 0, SINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, NumberOfLicensedUsers, 0, UINT32, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, NumberOfUsers, CIMPLE_FLAG_GAUGE, UINT32, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, NumberOfProcesses, CIMPLE_FLAG_GAUGE, UINT32, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, MaxNumberOfProcesses, 0, UINT32, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, TotalSwapSpaceSize, 0, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, TotalVirtualMemorySize, 0, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, FreeVirtualMemory, CIMPLE_FLAG_GAUGE, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, FreePhysicalMemory, CIMPLE_FLAG_GAUGE, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, TotalVisibleMemorySize, 0, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, SizeStoredInPagingFiles, 0, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, FreeSpaceInPagingFiles, CIMPLE_FLAG_GAUGE, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, MaxProcessMemorySize, 0, UINT64, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, Distributed, 0, BOOLEAN, 0, nullptr);
SCHEMA_PROPERTY(CIM_OperatingSystem, MaxProcessesPerUser, 0, UINT32, 0, nullptr);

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
};

// 1 where CIM_OperatingSystem declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,  // 0-9
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 10-19
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 20-29
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 30-39
    1, 1, 1, 1, 1, 1,              // 40-45
};

}  // namespace

SCHEMA_CLASS(CIM_OperatingSystem, CIMPLE_FLAG_CLASS, features, locals, &CIM_EnabledLogicalElement::static_meta_class, 4);

}  // namespace cimple
