// The CIM class CIM_EnabledLogicalElement: a logical element that can be enabled and disabled.
#pragma once

#include "CIM_ConcreteJob.h"
#include "CIM_LogicalElement.h"

namespace cimple {

// The parameters of CIM_EnabledLogicalElement.RequestStateChange, with return_value last.
struct ZYPH_EXPORT CIM_EnabledLogicalElement_RequestStateChange_method : Instance {
  Property<uint16> RequestedState;
  CIM_ConcreteJob* Job;
  Property<Datetime> TimeoutPeriod;
  Property<uint32> return_value;

  static const Meta_Method static_meta_class;
};

// The members of CIM_EnabledLogicalElement after the instance header, in feature order: those of
// CIM_LogicalElement, then its own.
#define CIMPLE_MEMBERS_CIM_EnabledLogicalElement     \
  CIMPLE_MEMBERS_CIM_LogicalElement                  \
  Property<uint16> EnabledState;                     \
  Property<String> OtherEnabledState;                \
  Property<uint16> RequestedState;                   \
  Property<uint16> EnabledDefault;                   \
  Property<Datetime> TimeOfLastStateChange;          \
  Property<Array<uint16>> AvailableRequestedStates;  \
  Property<uint16> TransitioningToState;

// The features of CIM_EnabledLogicalElement in feature order: those of CIM_LogicalElement, then its
// own. NAME is the class whose record of Name the list holds.
#define SCHEMA_FEATURES_CIM_EnabledLogicalElement(NAME, PROPERTY, METHOD) \
  SCHEMA_FEATURES_CIM_LogicalElement(NAME, PROPERTY, METHOD)              \
  PROPERTY(CIM_EnabledLogicalElement, EnabledState)                       \
  PROPERTY(CIM_EnabledLogicalElement, OtherEnabledState)                  \
  PROPERTY(CIM_EnabledLogicalElement, RequestedState)                     \
  PROPERTY(CIM_EnabledLogicalElement, EnabledDefault)                     \
  PROPERTY(CIM_EnabledLogicalElement, TimeOfLastStateChange)              \
  PROPERTY(CIM_EnabledLogicalElement, AvailableRequestedStates)           \
  PROPERTY(CIM_EnabledLogicalElement, TransitioningToState)               \
  METHOD(CIM_EnabledLogicalElement, RequestStateChange)

// An instance of CIM_EnabledLogicalElement.
struct ZYPH_EXPORT CIM_EnabledLogicalElement : Instance {
  CIMPLE_MEMBERS_CIM_EnabledLogicalElement

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_EnabledLogicalElement declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_EnabledLogicalElement_EnabledState;
extern ZYPH_EXPORT const Meta_Property _CIM_EnabledLogicalElement_OtherEnabledState;
extern ZYPH_EXPORT const Meta_Property _CIM_EnabledLogicalElement_RequestedState;
extern ZYPH_EXPORT const Meta_Property _CIM_EnabledLogicalElement_EnabledDefault;
extern ZYPH_EXPORT const Meta_Property _CIM_EnabledLogicalElement_TimeOfLastStateChange;
extern ZYPH_EXPORT const Meta_Property _CIM_EnabledLogicalElement_AvailableRequestedStates;
extern ZYPH_EXPORT const Meta_Property _CIM_EnabledLogicalElement_TransitioningToState;

}  // namespace cimple
