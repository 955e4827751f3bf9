// The CIM class CIM_System: a system, named by its keys Name and CreationClassName.
#pragma once

#include "CIM_EnabledLogicalElement.h"

namespace cimple {

// The members of CIM_System after the instance header, in feature order: those of
// CIM_EnabledLogicalElement, then its own.
#define CIMPLE_MEMBERS_CIM_System                   \
  CIMPLE_MEMBERS_CIM_EnabledLogicalElement          \
  Property<String> CreationClassName;               \
  Property<String> NameFormat;                      \
  Property<String> PrimaryOwnerName;                \
  Property<String> PrimaryOwnerContact;             \
  Property<Array<String>> Roles;                    \
  Property<Array<String>> OtherIdentifyingInfo;     \
  Property<Array<String>> IdentifyingDescriptions;

// The features of CIM_System in feature order: those of CIM_EnabledLogicalElement with its own
// record of Name, then its own. NAME_FORMAT is the class whose record of NameFormat the list holds.
#define SCHEMA_FEATURES_CIM_System(NAME_FORMAT, PROPERTY, METHOD)         \
  SCHEMA_FEATURES_CIM_EnabledLogicalElement(CIM_System, PROPERTY, METHOD) \
  PROPERTY(CIM_System, CreationClassName)                                 \
  PROPERTY(NAME_FORMAT, NameFormat)                                       \
  PROPERTY(CIM_System, PrimaryOwnerName)                                  \
  PROPERTY(CIM_System, PrimaryOwnerContact)                               \
  PROPERTY(CIM_System, Roles)                                             \
  PROPERTY(CIM_System, OtherIdentifyingInfo)                              \
  PROPERTY(CIM_System, IdentifyingDescriptions)

// An instance of CIM_System.
struct ZYPH_EXPORT CIM_System : Instance {
  CIMPLE_MEMBERS_CIM_System

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_System declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_System_Name;
extern ZYPH_EXPORT const Meta_Property _CIM_System_CreationClassName;
extern ZYPH_EXPORT const Meta_Property _CIM_System_NameFormat;
extern ZYPH_EXPORT const Meta_Property _CIM_System_PrimaryOwnerName;
extern ZYPH_EXPORT const Meta_Property _CIM_System_PrimaryOwnerContact;
extern ZYPH_EXPORT const Meta_Property _CIM_System_Roles;
extern ZYPH_EXPORT const Meta_Property _CIM_System_OtherIdentifyingInfo;
extern ZYPH_EXPORT const Meta_Property _CIM_System_IdentifyingDescriptions;

}  // namespace cimple
