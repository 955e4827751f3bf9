// The CIM class CIM_OperatingSystem: an operating system, with its time, process and memory figures.
#pragma once

#include "CIM_EnabledLogicalElement.h"

namespace cimple {

// The parameters of CIM_OperatingSystem.Reboot, with return_value last.
struct ZYPH_EXPORT CIM_OperatingSystem_Reboot_method : Instance {
  // The type must agree with the UINT32 codes in the source, given once in the parameter record
  // and once in the method record. The compiler does not compare them, so a change here means
  // changing both.
  Property<uint32> return_value;

  // The feature list's METHOD(CIM_OperatingSystem, Reboot) entry reaches this record by pasting
  // the struct's name together, so renaming the struct breaks the class record.
  static const Meta_Method static_meta_class;
};

// The parameters of CIM_OperatingSystem.Shutdown, with return_value last.
struct ZYPH_EXPORT CIM_OperatingSystem_Shutdown_method : Instance {
  // Shutdown has the same layout as Reboot but keeps its own struct, because the method record
  // hangs on the struct as a static member and each method needs one.
  Property<uint32> return_value;

  // Its record stores the size of this struct and the count of its parameters, which is 1 because
  // return_value counts as a parameter.
  static const Meta_Method static_meta_class;
};

// The members of CIM_OperatingSystem after the instance header, in feature order: those of
// CIM_EnabledLogicalElement, then its own.
#define CIMPLE_MEMBERS_CIM_OperatingSystem   \
  CIMPLE_MEMBERS_CIM_EnabledLogicalElement   \
  Property<String> CSCreationClassName;      \
  Property<String> CSName;                   \
  Property<String> CreationClassName;        \
  Property<uint16> OSType;                   \
  Property<String> OtherTypeDescription;     \
  Property<String> Version;                  \
  Property<Datetime> LastBootUpTime;         \
  Property<Datetime> LocalDateTime;          \
  Property<sint16> CurrentTimeZone;          \
  Property<uint32> NumberOfLicensedUsers;    \
  Property<uint32> NumberOfUsers;            \
  Property<uint32> NumberOfProcesses;        \
  Property<uint32> MaxNumberOfProcesses;     \
  Property<uint64> TotalSwapSpaceSize;       \
  Property<uint64> TotalVirtualMemorySize;   \
  Property<uint64> FreeVirtualMemory;        \
  Property<uint64> FreePhysicalMemory;       \
  Property<uint64> TotalVisibleMemorySize;   \
  Property<uint64> SizeStoredInPagingFiles;  \
  Property<uint64> FreeSpaceInPagingFiles;   \
  Property<uint64> MaxProcessMemorySize;     \
  Property<boolean> Distributed;             \
  Property<uint32> MaxProcessesPerUser;

// The features of CIM_OperatingSystem in feature order: those of CIM_EnabledLogicalElement with its
// own record of Name, then its own.
#define SCHEMA_FEATURES_CIM_OperatingSystem(PROPERTY, METHOD)                      \
  SCHEMA_FEATURES_CIM_EnabledLogicalElement(CIM_OperatingSystem, PROPERTY, METHOD) \
  PROPERTY(CIM_OperatingSystem, CSCreationClassName)                               \
  PROPERTY(CIM_OperatingSystem, CSName)                                            \
  PROPERTY(CIM_OperatingSystem, CreationClassName)                                 \
  PROPERTY(CIM_OperatingSystem, OSType)                                            \
  PROPERTY(CIM_OperatingSystem, OtherTypeDescription)                              \
  PROPERTY(CIM_OperatingSystem, Version)                                           \
  PROPERTY(CIM_OperatingSystem, LastBootUpTime)                                    \
  PROPERTY(CIM_OperatingSystem, LocalDateTime)                                     \
  PROPERTY(CIM_OperatingSystem, CurrentTimeZone)                                   \
  PROPERTY(CIM_OperatingSystem, NumberOfLicensedUsers)                             \
  PROPERTY(CIM_OperatingSystem, NumberOfUsers)                                     \
  PROPERTY(CIM_OperatingSystem, NumberOfProcesses)                                 \
  PROPERTY(CIM_OperatingSystem, MaxNumberOfProcesses)                              \
  PROPERTY(CIM_OperatingSystem, TotalSwapSpaceSize)                                \
  PROPERTY(CIM_OperatingSystem, TotalVirtualMemorySize)                            \
  PROPERTY(CIM_OperatingSystem, FreeVirtualMemory)                                 \
  PROPERTY(CIM_OperatingSystem, FreePhysicalMemory)                                \
  PROPERTY(CIM_OperatingSystem, TotalVisibleMemorySize)                            \
  PROPERTY(CIM_OperatingSystem, SizeStoredInPagingFiles)                           \
  PROPERTY(CIM_OperatingSystem, FreeSpaceInPagingFiles)                            \
  PROPERTY(CIM_OperatingSystem, MaxProcessMemorySize)                              \
  PROPERTY(CIM_OperatingSystem, Distributed)                                       \
  PROPERTY(CIM_OperatingSystem, MaxProcessesPerUser)                               \
  METHOD(CIM_OperatingSystem, Reboot)                                              \
  METHOD(CIM_OperatingSystem, Shutdown)

// An instance of CIM_OperatingSystem.
struct ZYPH_EXPORT CIM_OperatingSystem : Instance {
  // The struct does not derive from its CIM superclass in C++; the macro repeats the inherited
  // members instead. They must come first and in the same order, because the inherited records
  // hold offsets measured in the superclass's struct and are used unchanged for this one. A member
  // put in ahead of them would make those offsets point at the wrong property.
  CIMPLE_MEMBERS_CIM_OperatingSystem

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_OperatingSystem declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_Name;
// The records need external linkage, which a const object at namespace scope lacks without extern:
// the source of ZYPH_OperatingSystem expands this class's feature list too and takes their
// addresses.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_CSCreationClassName;
// Together with CSCreationClassName this key names the computer system that the operating system
// belongs to, matching that system's own Name and CreationClassName.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_CSName;
// CIM_System declares a CreationClassName of its own. The two are separate records, since the
// property is not among the members that both classes take from CIM_EnabledLogicalElement.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_CreationClassName;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_OSType;
// In the CIM schema this text goes with an OSType of 1, meaning Other.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_OtherTypeDescription;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_Version;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_LastBootUpTime;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_LocalDateTime;
// Signed, because CIM counts it in minutes from UTC: five hours behind is -300.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_CurrentTimeZone;
// CIM uses 0 here for an unlimited number, so a zero is not the same as a null property.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_NumberOfLicensedUsers;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_NumberOfUsers;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_NumberOfProcesses;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_MaxNumberOfProcesses;
// CIM gives the memory and paging sizes from here on in kilobytes, not bytes: 8 GiB is reported as
// 8388608.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_TotalSwapSpaceSize;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_TotalVirtualMemorySize;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_FreeVirtualMemory;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_FreePhysicalMemory;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_TotalVisibleMemorySize;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_SizeStoredInPagingFiles;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_FreeSpaceInPagingFiles;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_MaxProcessMemorySize;
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_Distributed;
// The two methods that follow this property in the feature list need no declaration here, as their
// records are static members of the method structs.
extern ZYPH_EXPORT const Meta_Property _CIM_OperatingSystem_MaxProcessesPerUser;

}  // namespace cimple
