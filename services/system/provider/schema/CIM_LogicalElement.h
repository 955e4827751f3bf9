// The CIM class CIM_LogicalElement: an abstraction of a system element that is not a physical thing.
#pragma once

#include "CIM_ManagedSystemElement.h"

namespace cimple {

// The members of CIM_LogicalElement after the instance header: those of CIM_ManagedSystemElement.
#define CIMPLE_MEMBERS_CIM_LogicalElement  \
  CIMPLE_MEMBERS_CIM_ManagedSystemElement

// An instance of CIM_LogicalElement.
struct ZYPH_EXPORT CIM_LogicalElement : Instance {
  CIMPLE_MEMBERS_CIM_LogicalElement

  static const Meta_Class static_meta_class;
};

}  // namespace cimple
