// The CIM class CIM_Error: an error reported by a method or an operation.
#pragma once

#include "runtime.h"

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

// The features of CIM_Error in feature order.
#define SCHEMA_FEATURES_CIM_Error(PROPERTY, METHOD) \
  PROPERTY(CIM_Error, ErrorType)                    \
  PROPERTY(CIM_Error, OtherErrorType)               \
  PROPERTY(CIM_Error, OwningEntity)                 \
  PROPERTY(CIM_Error, MessageID)                    \
  PROPERTY(CIM_Error, Message)                      \
  PROPERTY(CIM_Error, MessageArguments)             \
  PROPERTY(CIM_Error, PerceivedSeverity)            \
  PROPERTY(CIM_Error, ProbableCause)                \
  PROPERTY(CIM_Error, ProbableCauseDescription)     \
  PROPERTY(CIM_Error, RecommendedActions)           \
  PROPERTY(CIM_Error, ErrorSource)                  \
  PROPERTY(CIM_Error, ErrorSourceFormat)            \
  PROPERTY(CIM_Error, OtherErrorSourceFormat)       \
  PROPERTY(CIM_Error, CIMStatusCode)                \
  PROPERTY(CIM_Error, CIMStatusCodeDescription)

// An instance of CIM_Error.
struct ZYPH_EXPORT CIM_Error : Instance {
  // Expands to the data members right after the Instance base, so the order in the macro is the
  // order in memory. A property added, moved or removed there needs the same change in
  // SCHEMA_FEATURES_CIM_Error, and a new one needs a record as well.
  CIMPLE_MEMBERS_CIM_Error

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_Error declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ErrorType;
// A const object at namespace scope has internal linkage in C++ unless it is declared extern.
// CIM_Error.cpp includes this header first, so its definitions take external linkage from these
// declarations and other files can link to them.
extern ZYPH_EXPORT const Meta_Property _CIM_Error_OtherErrorType;
// OwningEntity, MessageID and Message are flagged as required in their definitions, as are
// PerceivedSeverity, ProbableCause and CIMStatusCode.
extern ZYPH_EXPORT const Meta_Property _CIM_Error_OwningEntity;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_MessageID;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_Message;
// One of two array properties of the class, with RecommendedActions; their records carry -1 where
// the scalar ones carry 0.
extern ZYPH_EXPORT const Meta_Property _CIM_Error_MessageArguments;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_PerceivedSeverity;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ProbableCause;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ProbableCauseDescription;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_RecommendedActions;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ErrorSource;
// The one record of this class with a default value, which is 0.
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ErrorSourceFormat;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_OtherErrorSourceFormat;
// This property is a uint32, while the other numeric properties of the class are uint16; the
// member and its record have to agree on that.
extern ZYPH_EXPORT const Meta_Property _CIM_Error_CIMStatusCode;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_CIMStatusCodeDescription;

}  // namespace cimple
