// The CIM class CIM_OperatingSystem: an operating system, with its time, process and memory figures.
#pragma once

#include "CIM_EnabledLogicalElement.h"

namespace cimple {

// The parameters of CIM_OperatingSystem.Reboot, with return_value last.
struct CIMPLE_EXPORT CIM_OperatingSystem_Reboot_method {
  Instance header;
  Property<uint32> return_value;

  // The method's meta record: its parameters in order, return_value last.
  static const Meta_Method static_meta_class;
};

// The parameters of CIM_OperatingSystem.Shutdown, with return_value last.
struct CIMPLE_EXPORT CIM_OperatingSystem_Shutdown_method {
  Instance header;
  Property<uint32> return_value;

  // The method's meta record: its parameters in order, return_value last.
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

// An instance of CIM_OperatingSystem: the header, then one member per property in feature order.
struct CIMPLE_EXPORT CIM_OperatingSystem {
  Instance header;
  CIMPLE_MEMBERS_CIM_OperatingSystem

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_OperatingSystem declares or overrides.
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_Name;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_CSCreationClassName;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_CSName;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_CreationClassName;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_OSType;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_OtherTypeDescription;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_Version;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_LastBootUpTime;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_LocalDateTime;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_CurrentTimeZone;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_NumberOfLicensedUsers;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_NumberOfUsers;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_NumberOfProcesses;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_MaxNumberOfProcesses;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_TotalSwapSpaceSize;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_TotalVirtualMemorySize;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_FreeVirtualMemory;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_FreePhysicalMemory;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_TotalVisibleMemorySize;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_SizeStoredInPagingFiles;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_FreeSpaceInPagingFiles;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_MaxProcessMemorySize;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_Distributed;
extern CIMPLE_EXPORT const Meta_Property _CIM_OperatingSystem_MaxProcessesPerUser;

}  // namespace cimple
