// The meta records of CIM_Error.
#include "CIM_Error.h"

#include "meta_records.h"

namespace cimple {

namespace {

const uint16 ErrorSourceFormat_default = 0;

}  // namespace

SCHEMA_PROPERTY(CIM_Error, ErrorType, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, OtherErrorType, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, OwningEntity, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, MessageID, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, Message, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, MessageArguments, 0, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_Error, PerceivedSeverity, CIMPLE_FLAG_REQUIRED, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, ProbableCause, CIMPLE_FLAG_REQUIRED, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, ProbableCauseDescription, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, RecommendedActions, 0, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_Error, ErrorSource, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, ErrorSourceFormat, 0, UINT16, 0, SCHEMA_DEFAULT(ErrorSourceFormat_default));
SCHEMA_PROPERTY(CIM_Error, OtherErrorSourceFormat, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, CIMStatusCode, CIMPLE_FLAG_REQUIRED, UINT32, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, CIMStatusCodeDescription, 0, STRING, 0, nullptr);

namespace {

const Meta_Feature* const features[] = {
    SCHEMA_FEATURE(_CIM_Error_ErrorType),                 // 0
    SCHEMA_FEATURE(_CIM_Error_OtherErrorType),            // 1
    SCHEMA_FEATURE(_CIM_Error_OwningEntity),              // 2
    SCHEMA_FEATURE(_CIM_Error_MessageID),                 // 3
    SCHEMA_FEATURE(_CIM_Error_Message),                   // 4
    SCHEMA_FEATURE(_CIM_Error_MessageArguments),          // 5
    SCHEMA_FEATURE(_CIM_Error_PerceivedSeverity),         // 6
    SCHEMA_FEATURE(_CIM_Error_ProbableCause),             // 7
    SCHEMA_FEATURE(_CIM_Error_ProbableCauseDescription),  // 8
    SCHEMA_FEATURE(_CIM_Error_RecommendedActions),        // 9
    SCHEMA_FEATURE(_CIM_Error_ErrorSource),               // 10
    SCHEMA_FEATURE(_CIM_Error_ErrorSourceFormat),         // 11
    SCHEMA_FEATURE(_CIM_Error_OtherErrorSourceFormat),    // 12
    SCHEMA_FEATURE(_CIM_Error_CIMStatusCode),             // 13
    SCHEMA_FEATURE(_CIM_Error_CIMStatusCodeDescription),  // 14
};

// 1 where CIM_Error declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0-9
    1, 1, 1, 1, 1,                 // 10-14
};

}  // namespace

SCHEMA_CLASS(CIM_Error, CIMPLE_FLAG_INDICATION | CIMPLE_FLAG_EXPERIMENTAL, features, locals, nullptr, 0);

}  // namespace cimple
