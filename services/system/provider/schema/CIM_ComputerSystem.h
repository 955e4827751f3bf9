// The CIM class CIM_ComputerSystem: a computer system.
#pragma once

#include "CIM_System.h"

namespace cimple {

// The parameters of CIM_ComputerSystem.SetPowerState, with return_value last.
struct CIMPLE_EXPORT CIM_ComputerSystem_SetPowerState_method {
  Instance header;
  Property<uint32> PowerState;
  Property<Datetime> Time;
  Property<uint32> return_value;

  // The method's meta record: its parameters in order, return_value last.
  static const Meta_Method static_meta_class;
};

// An instance of CIM_ComputerSystem: the header, then one member per property in feature order.
struct CIMPLE_EXPORT CIM_ComputerSystem {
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
  Property<String> CreationClassName;
  Property<String> NameFormat;
  Property<String> PrimaryOwnerName;
  Property<String> PrimaryOwnerContact;
  Property<Array<String>> Roles;
  Property<Array<String>> OtherIdentifyingInfo;
  Property<Array<String>> IdentifyingDescriptions;
  Property<Array<uint16>> Dedicated;
  Property<Array<String>> OtherDedicatedDescriptions;
  Property<uint16> ResetCapability;
  Property<Array<uint16>> PowerManagementCapabilities;

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_ComputerSystem declares or overrides.
extern CIMPLE_EXPORT const Meta_Property _CIM_ComputerSystem_NameFormat;
extern CIMPLE_EXPORT const Meta_Property _CIM_ComputerSystem_Dedicated;
extern CIMPLE_EXPORT const Meta_Property _CIM_ComputerSystem_OtherDedicatedDescriptions;
extern CIMPLE_EXPORT const Meta_Property _CIM_ComputerSystem_ResetCapability;
extern CIMPLE_EXPORT const Meta_Property _CIM_ComputerSystem_PowerManagementCapabilities;

}  // namespace cimple
