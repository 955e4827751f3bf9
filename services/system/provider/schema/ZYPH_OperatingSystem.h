// The CIM class ZYPH_OperatingSystem: the appliance's operating system, with its OVF environment and time zone.
#pragma once

#include "CIM_OperatingSystem.h"

namespace cimple {

// The parameters of ZYPH_OperatingSystem.GetOVFEnvContent, with return_value last.
struct CIMPLE_EXPORT ZYPH_OperatingSystem_GetOVFEnvContent_method {
  Instance header;
  Property<String> Content;
  Property<uint16> return_value;

  // The method's meta record: its parameters in order, return_value last.
  static const Meta_Method static_meta_class;
};

// The parameters of ZYPH_OperatingSystem.SetTimeZone, with return_value last.
struct CIMPLE_EXPORT ZYPH_OperatingSystem_SetTimeZone_method {
  Instance header;
  Property<String> TimeZone;
  Property<uint16> return_value;

  // The method's meta record: its parameters in order, return_value last.
  static const Meta_Method static_meta_class;
};

// The parameters of ZYPH_OperatingSystem.GetTimeZone, with return_value last.
struct CIMPLE_EXPORT ZYPH_OperatingSystem_GetTimeZone_method {
  Instance header;
  Property<String> Timezone;
  Property<uint16> return_value;

  // The method's meta record: its parameters in order, return_value last.
  static const Meta_Method static_meta_class;
};

// An instance of ZYPH_OperatingSystem: the header, then one member per property in feature order.
struct CIMPLE_EXPORT ZYPH_OperatingSystem {
  Instance header;
  Property<String> Caption;
  Property<String> Description;
  Property<String> ElementName;
  Property<Datetime> InstallDate;
  Property<String> Name;
  Property<Array<uint16>> OperationalStatus;
  Property<Array<String>> StatusDescriptions;
  Property<String> Status;
  Property<uint16> HealthState;
  Property<uint16> PrimaryStatus;
  Property<uint16> DetailedStatus;
  Property<uint16> OperatingStatus;
  Property<uint16> CommunicationStatus;
  Property<uint16> EnabledState;
  Property<String> OtherEnabledState;
  Property<uint16> RequestedState;
  Property<uint16> EnabledDefault;
  Property<Datetime> TimeOfLastStateChange;
  Property<Array<uint16>> AvailableRequestedStates;
  Property<uint16> TransitioningToState;
  Property<String> CSCreationClassName;
  Property<String> CSName;
  Property<String> CreationClassName;
  Property<uint16> OSType;
  Property<String> OtherTypeDescription;
  Property<String> Version;
  Property<Datetime> LastBootUpTime;
  Property<Datetime> LocalDateTime;
  Property<sint16> CurrentTimeZone;
  Property<uint32> NumberOfLicensedUsers;
  Property<uint32> NumberOfUsers;
  Property<uint32> NumberOfProcesses;
  Property<uint32> MaxNumberOfProcesses;
  Property<uint64> TotalSwapSpaceSize;
  Property<uint64> TotalVirtualMemorySize;
  Property<uint64> FreeVirtualMemory;
  Property<uint64> FreePhysicalMemory;
  Property<uint64> TotalVisibleMemorySize;
  Property<uint64> SizeStoredInPagingFiles;
  Property<uint64> FreeSpaceInPagingFiles;
  Property<uint64> MaxProcessMemorySize;
  Property<boolean> Distributed;
  Property<uint32> MaxProcessesPerUser;
  Property<boolean> RunningInOVFEnv;
  Property<boolean> OVFEnvContentAvailable;

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;

  // A new instance; its properties start at their defaults when `defaults` is true, else null.
  static ZYPH_OperatingSystem* create(bool defaults) {
    return reinterpret_cast<ZYPH_OperatingSystem*>(cimple::create(&static_meta_class, defaults));
  }
};

// The records of the properties that ZYPH_OperatingSystem declares or overrides.
extern CIMPLE_EXPORT const Meta_Property _ZYPH_OperatingSystem_RunningInOVFEnv;
extern CIMPLE_EXPORT const Meta_Property _ZYPH_OperatingSystem_OVFEnvContentAvailable;

}  // namespace cimple
