// The CIM class CIM_System: a system, named by its keys Name and CreationClassName.
#pragma once

#include "CIM_EnabledLogicalElement.h"

namespace cimple {

// An instance of CIM_System: the header, then one member per property in feature order.
struct CIMPLE_EXPORT CIM_System {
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

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_System declares or overrides.
extern CIMPLE_EXPORT const Meta_Property _CIM_System_Name;
extern CIMPLE_EXPORT const Meta_Property _CIM_System_CreationClassName;
extern CIMPLE_EXPORT const Meta_Property _CIM_System_NameFormat;
extern CIMPLE_EXPORT const Meta_Property _CIM_System_PrimaryOwnerName;
extern CIMPLE_EXPORT const Meta_Property _CIM_System_PrimaryOwnerContact;
extern CIMPLE_EXPORT const Meta_Property _CIM_System_Roles;
extern CIMPLE_EXPORT const Meta_Property _CIM_System_OtherIdentifyingInfo;
extern CIMPLE_EXPORT const Meta_Property _CIM_System_IdentifyingDescriptions;

}  // namespace cimple
