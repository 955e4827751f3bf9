// The CIM class ZYPH_ComputerSystem: the appliance as a computer system.
#pragma once

#include "CIM_ComputerSystem.h"

namespace cimple {

// An instance of ZYPH_ComputerSystem: the header, then one member per property in feature order.
struct CIMPLE_EXPORT ZYPH_ComputerSystem {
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

  // A new instance; its properties start at their defaults when `defaults` is true, else null.
  static ZYPH_ComputerSystem* create(bool defaults) {
    return reinterpret_cast<ZYPH_ComputerSystem*>(cimple::create(&static_meta_class, defaults));
  }
};

}  // namespace cimple
