// The CIM class ZYPH_ComputerSystem: the appliance as a computer system.
#pragma once

#include "CIM_ComputerSystem.h"

namespace cimple {

// The members of ZYPH_ComputerSystem after the instance header: those of CIM_ComputerSystem.
#define CIMPLE_MEMBERS_ZYPH_ComputerSystem  \
  CIMPLE_MEMBERS_CIM_ComputerSystem

// An instance of ZYPH_ComputerSystem: the runtime's instance header as its base, then one member per property in feature order.
struct ZYPH_EXPORT ZYPH_ComputerSystem : Instance {
  CIMPLE_MEMBERS_ZYPH_ComputerSystem

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;

  // A new instance; its properties start at their defaults when `defaults` is true, else null.
  static ZYPH_ComputerSystem* create(bool defaults) {
    return static_cast<ZYPH_ComputerSystem*>(cimple::create(&static_meta_class, defaults));
  }
};

}  // namespace cimple
