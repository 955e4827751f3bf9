// The meta records of CIM_OperatingSystem.
#include "CIM_OperatingSystem.h"

#include "meta_records.h"

namespace cimple {

namespace {

// Builds the constant tables that describe CIM_OperatingSystem. Parameter records go into the two
// methods' records, and these go with the property records into the class record at the end. The
// class record finds each one by a name pasted together from the header's feature list, so a
// feature that the list gives to this class needs a record here under exactly that name. The list
// sets the feature order, not the order of the definitions below.
SCHEMA_PARAMETER(CIM_OperatingSystem_Reboot_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const Reboot_parameters[] = {
    SCHEMA_FEATURE(CIM_OperatingSystem_Reboot_method_return_value),
};

SCHEMA_PARAMETER(CIM_OperatingSystem_Shutdown_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const Shutdown_parameters[] = {
    SCHEMA_FEATURE(CIM_OperatingSystem_Shutdown_method_return_value),
};

}  // namespace

// This stands outside the anonymous namespace because a static member can only be defined in a
// namespace that encloses its class. The parameter array is passed by name, not as a pointer,
// since std::size takes the count from it, here 1.
SCHEMA_METHOD(CIM_OperatingSystem_Reboot_method, Reboot, Reboot_parameters, UINT32);
SCHEMA_METHOD(CIM_OperatingSystem_Shutdown_method, Shutdown, Shutdown_parameters, UINT32);

// The member comes from CIM_ManagedSystemElement, but this class has its own record of it, with
// the key flag and the offset in this struct.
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

// The 4 is written by hand and must match the records flagged as keys: Name, CSCreationClassName,
// CSName and CreationClassName.
SCHEMA_CLASS(CIM_OperatingSystem, CIMPLE_FLAG_CLASS,
             &CIM_EnabledLogicalElement::static_meta_class, 4,
             SCHEMA_FEATURES_CIM_OperatingSystem);

}  // namespace cimple
