// The CIM class CIM_LogicalElement: an abstraction of a system element that is not a physical thing.
#pragma once

#include "CIM_ManagedSystemElement.h"

namespace cimple {

// The members of CIM_LogicalElement after the instance header: those of CIM_ManagedSystemElement.
#define CIMPLE_MEMBERS_CIM_LogicalElement  \
  CIMPLE_MEMBERS_CIM_ManagedSystemElement

// The features of CIM_LogicalElement in feature order: those of CIM_ManagedSystemElement. NAME is
// the class whose record of Name the list holds.
#define SCHEMA_FEATURES_CIM_LogicalElement(NAME, PROPERTY, METHOD) \
  SCHEMA_FEATURES_CIM_ManagedSystemElement(NAME, PROPERTY, METHOD)

// An instance of CIM_LogicalElement.
struct ZYPH_EXPORT CIM_LogicalElement : Instance {
  CIMPLE_MEMBERS_CIM_LogicalElement

  static const Meta_Class static_meta_class;
};

}  // namespace cimple
