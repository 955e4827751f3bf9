// The CIM class ZYPH_OperatingSystem: the appliance's operating system, with its OVF environment and time zone.
#pragma once

#include "CIM_OperatingSystem.h"

namespace cimple {

// The parameters of ZYPH_OperatingSystem.GetOVFEnvContent, with return_value last.
struct ZYPH_EXPORT ZYPH_OperatingSystem_GetOVFEnvContent_method : Instance {
  Property<String> Content;
  Property<uint16> return_value;

  static const Meta_Method static_meta_class;
};

// The parameters of ZYPH_OperatingSystem.SetTimeZone, with return_value last.
struct ZYPH_EXPORT ZYPH_OperatingSystem_SetTimeZone_method : Instance {
  Property<String> TimeZone;
  Property<uint16> return_value;

  static const Meta_Method static_meta_class;
};

// The parameters of ZYPH_OperatingSystem.GetTimeZone, with return_value last.
struct ZYPH_EXPORT ZYPH_OperatingSystem_GetTimeZone_method : Instance {
  Property<String> Timezone;
  Property<uint16> return_value;

  static const Meta_Method static_meta_class;
};

// The members of ZYPH_OperatingSystem after the instance header, in feature order: those of
// CIM_OperatingSystem, then its own.
#define CIMPLE_MEMBERS_ZYPH_OperatingSystem  \
  CIMPLE_MEMBERS_CIM_OperatingSystem         \
  Property<boolean> RunningInOVFEnv;         \
  Property<boolean> OVFEnvContentAvailable;

// The features of ZYPH_OperatingSystem in feature order: those of CIM_OperatingSystem, then its
// own.
#define SCHEMA_FEATURES_ZYPH_OperatingSystem(PROPERTY, METHOD) \
  SCHEMA_FEATURES_CIM_OperatingSystem(PROPERTY, METHOD)        \
  PROPERTY(ZYPH_OperatingSystem, RunningInOVFEnv)              \
  PROPERTY(ZYPH_OperatingSystem, OVFEnvContentAvailable)       \
  METHOD(ZYPH_OperatingSystem, GetOVFEnvContent)               \
  METHOD(ZYPH_OperatingSystem, SetTimeZone)                    \
  METHOD(ZYPH_OperatingSystem, GetTimeZone)

// An instance of ZYPH_OperatingSystem.
struct ZYPH_EXPORT ZYPH_OperatingSystem : Instance {
  CIMPLE_MEMBERS_ZYPH_OperatingSystem

  static const Meta_Class static_meta_class;

  // A new instance, the caller's. With `defaults`, a property with a default starts at it and
  // every other one is null; without, every property is set to its type's zero.
  static ZYPH_OperatingSystem* create(bool defaults) {
    return static_cast<ZYPH_OperatingSystem*>(cimple::create(&static_meta_class, defaults));
  }
};

// The records of the properties that ZYPH_OperatingSystem declares or overrides.
extern ZYPH_EXPORT const Meta_Property _ZYPH_OperatingSystem_RunningInOVFEnv;
extern ZYPH_EXPORT const Meta_Property _ZYPH_OperatingSystem_OVFEnvContentAvailable;

}  // namespace cimple
