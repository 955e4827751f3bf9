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

// An instance of CIM_Error.
struct ZYPH_EXPORT CIM_Error : Instance {
  CIMPLE_MEMBERS_CIM_Error

  static const Meta_Class static_meta_class;
};

// The features of CIM_Error in feature order.
#define SCHEMA_FEATURES_CIM_Error(PROPERTY, METHOD)      \
  PROPERTY(CIM_Error, ErrorType) /* 0 */                 \
  PROPERTY(CIM_Error, OtherErrorType) /* 1 */            \
  PROPERTY(CIM_Error, OwningEntity) /* 2 */              \
  PROPERTY(CIM_Error, MessageID) /* 3 */                 \
  PROPERTY(CIM_Error, Message) /* 4 */                   \
  PROPERTY(CIM_Error, MessageArguments) /* 5 */          \
  PROPERTY(CIM_Error, PerceivedSeverity) /* 6 */         \
  PROPERTY(CIM_Error, ProbableCause) /* 7 */             \
  PROPERTY(CIM_Error, ProbableCauseDescription) /* 8 */  \
  PROPERTY(CIM_Error, RecommendedActions) /* 9 */        \
  PROPERTY(CIM_Error, ErrorSource) /* 10 */              \
  PROPERTY(CIM_Error, ErrorSourceFormat) /* 11 */        \
  PROPERTY(CIM_Error, OtherErrorSourceFormat) /* 12 */   \
  PROPERTY(CIM_Error, CIMStatusCode) /* 13 */            \
  PROPERTY(CIM_Error, CIMStatusCodeDescription) /* 14 */

// The records of the properties that CIM_Error declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ErrorType;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_OtherErrorType;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_OwningEntity;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_MessageID;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_Message;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_MessageArguments;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_PerceivedSeverity;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ProbableCause;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ProbableCauseDescription;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_RecommendedActions;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ErrorSource;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_ErrorSourceFormat;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_OtherErrorSourceFormat;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_CIMStatusCode;
extern ZYPH_EXPORT const Meta_Property _CIM_Error_CIMStatusCodeDescription;

}  // namespace cimple
