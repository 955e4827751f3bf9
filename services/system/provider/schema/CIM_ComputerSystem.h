// The CIM class CIM_ComputerSystem: a computer system.
#pragma once

#include "CIM_System.h"

namespace cimple {

// The parameters of CIM_ComputerSystem.SetPowerState, with return_value last.
struct ZYPH_EXPORT CIM_ComputerSystem_SetPowerState_method : Instance {
  Property<uint32> PowerState;
  Property<Datetime> Time;
  Property<uint32> return_value;

  static const Meta_Method static_meta_class;
};

// The members of CIM_ComputerSystem after the instance header, in feature order: those of
// CIM_System, then its own.
#define CIMPLE_MEMBERS_CIM_ComputerSystem               \
  CIMPLE_MEMBERS_CIM_System                             \
  Property<Array<uint16>> Dedicated;                    \
  Property<Array<String>> OtherDedicatedDescriptions;   \
  Property<uint16> ResetCapability;                     \
  Property<Array<uint16>> PowerManagementCapabilities;

// The features of CIM_ComputerSystem in feature order: those of CIM_System with its own record of
// NameFormat, then its own.
#define SCHEMA_FEATURES_CIM_ComputerSystem(PROPERTY, METHOD)       \
  SCHEMA_FEATURES_CIM_System(CIM_ComputerSystem, PROPERTY, METHOD) \
  PROPERTY(CIM_ComputerSystem, Dedicated)                          \
  PROPERTY(CIM_ComputerSystem, OtherDedicatedDescriptions)         \
  PROPERTY(CIM_ComputerSystem, ResetCapability)                    \
  PROPERTY(CIM_ComputerSystem, PowerManagementCapabilities)        \
  METHOD(CIM_ComputerSystem, SetPowerState)

// An instance of CIM_ComputerSystem.
struct ZYPH_EXPORT CIM_ComputerSystem : Instance {
  CIMPLE_MEMBERS_CIM_ComputerSystem

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_ComputerSystem declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_ComputerSystem_NameFormat;
extern ZYPH_EXPORT const Meta_Property _CIM_ComputerSystem_Dedicated;
extern ZYPH_EXPORT const Meta_Property _CIM_ComputerSystem_OtherDedicatedDescriptions;
extern ZYPH_EXPORT const Meta_Property _CIM_ComputerSystem_ResetCapability;
extern ZYPH_EXPORT const Meta_Property _CIM_ComputerSystem_PowerManagementCapabilities;

}  // namespace cimple
