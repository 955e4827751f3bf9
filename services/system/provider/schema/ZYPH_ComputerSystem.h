// The CIM class ZYPH_ComputerSystem: the appliance as a computer system.
#pragma once

#include "CIM_ComputerSystem.h"

namespace cimple {

// The members of ZYPH_ComputerSystem after the instance header: those of CIM_ComputerSystem.
#define CIMPLE_MEMBERS_ZYPH_ComputerSystem  \
  CIMPLE_MEMBERS_CIM_ComputerSystem

// The features of ZYPH_ComputerSystem in feature order: those of CIM_ComputerSystem.
#define SCHEMA_FEATURES_ZYPH_ComputerSystem(PROPERTY, METHOD) \
  SCHEMA_FEATURES_CIM_ComputerSystem(PROPERTY, METHOD)

// An instance of ZYPH_ComputerSystem.
struct ZYPH_EXPORT ZYPH_ComputerSystem : Instance {
  CIMPLE_MEMBERS_ZYPH_ComputerSystem

  static const Meta_Class static_meta_class;

  // A new instance, the caller's. With `defaults`, a property with a default starts at it and
  // every other one is null; without, every property is set to its type's zero.
  static ZYPH_ComputerSystem* create(bool defaults) {
    return static_cast<ZYPH_ComputerSystem*>(cimple::create(&static_meta_class, defaults));
  }
};

}  // namespace cimple
