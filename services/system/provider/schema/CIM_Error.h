// The CIM class CIM_Error: an error reported by a method or an operation.
#pragma once

#include "cimple/instance.h"
#include "cimple/meta.h"
#include "cimple/types.h"

namespace cimple {

// The members of CIM_Error after the instance header, in feature order.
#define CIMPLE_MEMBERS_CIM_Error               \
  Property<uint16> ErrorType;                  \
  Property<String> OtherErrorType;             \
  Property<String> OwningEntity;               \
  Property<String> MessageID;                  \
  Property<String> Message;                    \
  Property<Array<String>> MessageArguments;    \
  Property<uint16> PerceivedSeverity;          \
  Property<uint16> ProbableCause;              \
  Property<String> ProbableCauseDescription;   \
  Property<Array<String>> RecommendedActions;  \
  Property<String> ErrorSource;                \
  Property<uint16> ErrorSourceFormat;          \
  Property<String> OtherErrorSourceFormat;     \
  Property<uint32> CIMStatusCode;              \
  Property<String> CIMStatusCodeDescription;

// An instance of CIM_Error: the header, then one member per property in feature order.
struct CIMPLE_EXPORT CIM_Error {
  Instance header;
  CIMPLE_MEMBERS_CIM_Error

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_Error declares or overrides.
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_ErrorType;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_OtherErrorType;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_OwningEntity;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_MessageID;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_Message;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_MessageArguments;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_PerceivedSeverity;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_ProbableCause;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_ProbableCauseDescription;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_RecommendedActions;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_ErrorSource;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_ErrorSourceFormat;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_OtherErrorSourceFormat;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_CIMStatusCode;
extern CIMPLE_EXPORT const Meta_Property _CIM_Error_CIMStatusCodeDescription;

}  // namespace cimple
