// The CIM class CIM_LogicalElement: an abstraction of a system element that is not a physical thing.
#pragma once

#include "CIM_ManagedSystemElement.h"

namespace cimple {

// The members of CIM_LogicalElement after the instance header: those of CIM_ManagedSystemElement.
#define CIMPLE_MEMBERS_CIM_LogicalElement  \
  CIMPLE_MEMBERS_CIM_ManagedSystemElement

// An instance of CIM_LogicalElement: the runtime's instance header as its base, then one member per property in feature order.
struct ZYPH_EXPORT CIM_LogicalElement : Instance {
  CIMPLE_MEMBERS_CIM_LogicalElement

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

}  // namespace cimple
