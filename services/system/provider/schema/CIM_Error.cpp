// The meta records of CIM_Error.
#include "CIM_Error.h"

#include "meta_records.h"

namespace cimple {

namespace {

// A default of 0 is still a default: the property passes this constant through SCHEMA_DEFAULT,
// where properties without a default pass nullptr.
const uint16 ErrorSourceFormat_default = 0;

}  // namespace

SCHEMA_PROPERTY(CIM_Error, ErrorType, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, OtherErrorType, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, OwningEntity, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, MessageID, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Error, Message, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
// The member is an Array<String>, so the type given is that of one element, STRING, and -1 marks
// the array.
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

// CIM_Error is flagged as an indication, not as a class like the others in this schema. It has no
// base, so the third argument is nullptr, and it declares no key and no method.
SCHEMA_CLASS(CIM_Error, CIMPLE_FLAG_INDICATION | CIMPLE_FLAG_EXPERIMENTAL,
             nullptr, 0,
             SCHEMA_FEATURES_CIM_Error);

}  // namespace cimple
