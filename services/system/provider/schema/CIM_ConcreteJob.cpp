// The meta records of CIM_ConcreteJob.
#include "CIM_ConcreteJob.h"

#include "meta_records.h"

namespace cimple {

namespace {

// A CIM interval is written as eight digits of days, then two each of hours, minutes and seconds,
// and ends in :000. Here that is 00000000, 00, 05, 00: five minutes. The default is kept as text
// although the property is a DATETIME.
const char* const TimeBeforeRemoval_default = "00000000000500.000000:000";

SCHEMA_PARAMETER(CIM_ConcreteJob_RequestStateChange_method, RequestedState, CIMPLE_FLAG_IN, UINT16);
SCHEMA_PARAMETER(CIM_ConcreteJob_RequestStateChange_method, TimeoutPeriod, CIMPLE_FLAG_IN, DATETIME);
SCHEMA_PARAMETER(CIM_ConcreteJob_RequestStateChange_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const RequestStateChange_parameters[] = {
    SCHEMA_FEATURE(CIM_ConcreteJob_RequestStateChange_method_RequestedState),
    SCHEMA_FEATURE(CIM_ConcreteJob_RequestStateChange_method_TimeoutPeriod),
    SCHEMA_FEATURE(CIM_ConcreteJob_RequestStateChange_method_return_value),
};

// Error is a CIM_Error* in the struct, not a Property, so it needs a reference record that names
// its class. It has both direction flags because it is an in/out parameter, and the embedded flag
// marks it as an instance carried by value rather than an object path.
SCHEMA_REFERENCE(CIM_ConcreteJob_GetError_method, Error, CIMPLE_FLAG_IN | CIMPLE_FLAG_OUT | CIMPLE_FLAG_EMBEDDED_INSTANCE, CIM_Error);
SCHEMA_PARAMETER(CIM_ConcreteJob_GetError_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const GetError_parameters[] = {
    SCHEMA_FEATURE(CIM_ConcreteJob_GetError_method_Error),
    SCHEMA_FEATURE(CIM_ConcreteJob_GetError_method_return_value),
};

}  // namespace

SCHEMA_METHOD(CIM_ConcreteJob_RequestStateChange_method, RequestStateChange, RequestStateChange_parameters, UINT32);
SCHEMA_METHOD(CIM_ConcreteJob_GetError_method, GetError, GetError_parameters, UINT32);

// Overrides the record of CIM_ManagedSystemElement, which has no flags, to make Name required. The
// feature list passes CIM_ConcreteJob down through CIM_Job to pick this record; the struct still
// has one Name member.
SCHEMA_PROPERTY(CIM_ConcreteJob, Name, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, InstanceID, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, JobState, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, TimeOfLastStateChange, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, TimeBeforeRemoval, CIMPLE_FLAG_REQUIRED | CIMPLE_FLAG_WRITE, DATETIME, 0, SCHEMA_DEFAULT(TimeBeforeRemoval_default));

// The 1 agrees with the single CIMPLE_FLAG_KEY among the class's features, on InstanceID; the base
// classes declare no key.
SCHEMA_CLASS(CIM_ConcreteJob, CIMPLE_FLAG_CLASS,
             &CIM_Job::static_meta_class, 1,
             SCHEMA_FEATURES_CIM_ConcreteJob);

}  // namespace cimple
