// The CIM class CIM_ManagedElement: the root of the managed elements: a caption, a description and a name for people.
#pragma once

#include "runtime.h"

namespace cimple {

// The members of CIM_ManagedElement after the instance header, in feature order.
#define CIMPLE_MEMBERS_CIM_ManagedElement  \
  Property<String> Caption;                \
  Property<String> Description;            \
  Property<String> ElementName;

// The features of CIM_ManagedElement in feature order.
#define SCHEMA_FEATURES_CIM_ManagedElement(PROPERTY, METHOD) \
  PROPERTY(CIM_ManagedElement, Caption)                      \
  PROPERTY(CIM_ManagedElement, Description)                  \
  PROPERTY(CIM_ManagedElement, ElementName)

// An instance of CIM_ManagedElement.
struct ZYPH_EXPORT CIM_ManagedElement : Instance {
  CIMPLE_MEMBERS_CIM_ManagedElement

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_ManagedElement declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedElement_Caption;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedElement_Description;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedElement_ElementName;

}  // namespace cimple
