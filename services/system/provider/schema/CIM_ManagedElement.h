// The CIM class CIM_ManagedElement: the root of the managed elements: a caption, a description and a name for people.
#pragma once

#include "cimple/instance.h"
#include "cimple/meta.h"
#include "cimple/types.h"

namespace cimple {

// The members of CIM_ManagedElement after the instance header, in feature order.
#define CIMPLE_MEMBERS_CIM_ManagedElement  \
  Property<String> Caption;                \
  Property<String> Description;            \
  Property<String> ElementName;

// An instance of CIM_ManagedElement: the header, then one member per property in feature order.
struct CIMPLE_EXPORT CIM_ManagedElement {
  Instance header;
  CIMPLE_MEMBERS_CIM_ManagedElement

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_ManagedElement declares or overrides.
extern CIMPLE_EXPORT const Meta_Property _CIM_ManagedElement_Caption;
extern CIMPLE_EXPORT const Meta_Property _CIM_ManagedElement_Description;
extern CIMPLE_EXPORT const Meta_Property _CIM_ManagedElement_ElementName;

}  // namespace cimple
