// The CIM class CIM_ManagedSystemElement: an element of a managed system, with its status.
#pragma once

#include "CIM_ManagedElement.h"

namespace cimple {

// The members of CIM_ManagedSystemElement after the instance header, in feature order: those of
// CIM_ManagedElement, then its own.
#define CIMPLE_MEMBERS_CIM_ManagedSystemElement  \
  CIMPLE_MEMBERS_CIM_ManagedElement              \
  Property<Datetime> InstallDate;                \
  Property<String> Name;                         \
  Property<Array<uint16>> OperationalStatus;     \
  Property<Array<String>> StatusDescriptions;    \
  Property<String> Status;                       \
  Property<uint16> HealthState;                  \
  Property<uint16> PrimaryStatus;                \
  Property<uint16> DetailedStatus;               \
  Property<uint16> OperatingStatus;              \
  Property<uint16> CommunicationStatus;

// The features of CIM_ManagedSystemElement in feature order: those of CIM_ManagedElement, then its
// own. NAME is the class whose record of Name the list holds.
#define SCHEMA_FEATURES_CIM_ManagedSystemElement(NAME, PROPERTY, METHOD) \
  SCHEMA_FEATURES_CIM_ManagedElement(PROPERTY, METHOD)                   \
  PROPERTY(CIM_ManagedSystemElement, InstallDate)                        \
  PROPERTY(NAME, Name)                                                   \
  PROPERTY(CIM_ManagedSystemElement, OperationalStatus)                  \
  PROPERTY(CIM_ManagedSystemElement, StatusDescriptions)                 \
  PROPERTY(CIM_ManagedSystemElement, Status)                             \
  PROPERTY(CIM_ManagedSystemElement, HealthState)                        \
  PROPERTY(CIM_ManagedSystemElement, PrimaryStatus)                      \
  PROPERTY(CIM_ManagedSystemElement, DetailedStatus)                     \
  PROPERTY(CIM_ManagedSystemElement, OperatingStatus)                    \
  PROPERTY(CIM_ManagedSystemElement, CommunicationStatus)

// An instance of CIM_ManagedSystemElement.
struct ZYPH_EXPORT CIM_ManagedSystemElement : Instance {
  CIMPLE_MEMBERS_CIM_ManagedSystemElement

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_ManagedSystemElement declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_InstallDate;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_Name;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_OperationalStatus;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_StatusDescriptions;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_Status;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_HealthState;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_PrimaryStatus;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_DetailedStatus;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_OperatingStatus;
extern ZYPH_EXPORT const Meta_Property _CIM_ManagedSystemElement_CommunicationStatus;

}  // namespace cimple
