// The CIM class CIM_LogicalElement: an abstraction of a system element that is not a physical thing.
#pragma once

#include "CIM_ManagedSystemElement.h"

namespace cimple {

// An instance of CIM_LogicalElement: the header, then one member per property in feature order.
struct CIMPLE_EXPORT CIM_LogicalElement {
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

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

}  // namespace cimple
