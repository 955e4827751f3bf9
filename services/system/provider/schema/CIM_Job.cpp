// The meta records of CIM_Job.
#include "CIM_Job.h"

#include "meta_records.h"

namespace cimple {

namespace {

// A uint32, unlike the uint16 defaults of other classes, because JobRunTimes is a UINT32 property.
const uint32 JobRunTimes_default = 1;

SCHEMA_PARAMETER(CIM_Job_KillJob_method, DeleteOnKill, CIMPLE_FLAG_IN, BOOLEAN);
SCHEMA_PARAMETER(CIM_Job_KillJob_method, return_value, CIMPLE_FLAG_OUT, UINT32);
// The entries follow the members of CIM_Job_KillJob_method, input first and return_value last. A
// parameter added to the struct needs a record above and an entry here at the same position.
const Meta_Feature* const KillJob_parameters[] = {
    SCHEMA_FEATURE(CIM_Job_KillJob_method_DeleteOnKill),
    SCHEMA_FEATURE(CIM_Job_KillJob_method_return_value),
};

}  // namespace

// The UINT32 here is the method's return type and repeats the type of the return_value record; the
// two have to be changed together.
SCHEMA_METHOD(CIM_Job_KillJob_method, KillJob, KillJob_parameters, UINT32);

SCHEMA_PROPERTY(CIM_Job, JobStatus, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, TimeSubmitted, 0, DATETIME, 0, nullptr);
// CIMPLE_FLAG_WRITE marks what a client may modify. The schedule carries it, while observed values
// such as StartTime, ElapsedTime and PercentComplete do not.
SCHEMA_PROPERTY(CIM_Job, ScheduledStartTime, CIMPLE_FLAG_WRITE, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, StartTime, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, ElapsedTime, 0, DATETIME, 0, nullptr);
// The only property of this class with a default: a job that states no count has a declared value
// of 1.
SCHEMA_PROPERTY(CIM_Job, JobRunTimes, CIMPLE_FLAG_WRITE, UINT32, 0, SCHEMA_DEFAULT(JobRunTimes_default));
SCHEMA_PROPERTY(CIM_Job, RunMonth, CIMPLE_FLAG_WRITE, UINT8, 0, nullptr);
// RunDay and RunDayOfWeek are SINT8 and can hold negative values; RunMonth is UINT8 and cannot.
SCHEMA_PROPERTY(CIM_Job, RunDay, CIMPLE_FLAG_WRITE, SINT8, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, RunDayOfWeek, CIMPLE_FLAG_WRITE, SINT8, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, RunStartInterval, CIMPLE_FLAG_WRITE, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, LocalOrUtcTime, CIMPLE_FLAG_WRITE, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, UntilTime, CIMPLE_FLAG_WRITE, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, Notify, CIMPLE_FLAG_WRITE, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, Owner, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, Priority, CIMPLE_FLAG_WRITE, UINT32, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, PercentComplete, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, DeleteOnCompletion, CIMPLE_FLAG_WRITE, BOOLEAN, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, ErrorCode, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, ErrorDescription, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, RecoveryAction, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, OtherRecoveryAction, 0, STRING, 0, nullptr);

// The class holds the record of Name that CIM_ManagedSystemElement declares.
SCHEMA_CLASS(CIM_Job, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT,
             &CIM_LogicalElement::static_meta_class, 0,
             SCHEMA_FEATURES_CIM_Job, CIM_ManagedSystemElement);

}  // namespace cimple
