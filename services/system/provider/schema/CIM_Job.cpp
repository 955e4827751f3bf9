// The meta records of CIM_Job.
#include "CIM_Job.h"

#include "meta_records.h"

namespace cimple {

namespace {

const uint32 JobRunTimes_default = 1;

SCHEMA_PARAMETER(CIM_Job_KillJob_method, DeleteOnKill, CIMPLE_FLAG_IN, BOOLEAN);
SCHEMA_PARAMETER(CIM_Job_KillJob_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const KillJob_parameters[] = {
    SCHEMA_FEATURE(CIM_Job_KillJob_method_DeleteOnKill),
    SCHEMA_FEATURE(CIM_Job_KillJob_method_return_value),
};

}  // namespace

SCHEMA_METHOD(CIM_Job_KillJob_method, KillJob, KillJob_parameters, UINT32);

SCHEMA_PROPERTY(CIM_Job, JobStatus, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, TimeSubmitted, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, ScheduledStartTime, CIMPLE_FLAG_WRITE, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, StartTime, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, ElapsedTime, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_Job, JobRunTimes, CIMPLE_FLAG_WRITE, UINT32, 0, SCHEMA_DEFAULT(JobRunTimes_default));
SCHEMA_PROPERTY(CIM_Job, RunMonth, CIMPLE_FLAG_WRITE, UINT8, 0, nullptr);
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

namespace {

const Meta_Feature* const features[] = {
    SCHEMA_FEATURE(_CIM_ManagedElement_Caption),                    // 0
    SCHEMA_FEATURE(_CIM_ManagedElement_Description),                // 1
    SCHEMA_FEATURE(_CIM_ManagedElement_ElementName),                // 2
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_InstallDate),          // 3
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_Name),                 // 4
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperationalStatus),    // 5
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_StatusDescriptions),   // 6
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_Status),               // 7
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_HealthState),          // 8
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_PrimaryStatus),        // 9
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_DetailedStatus),       // 10
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperatingStatus),      // 11
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_CommunicationStatus),  // 12
    SCHEMA_FEATURE(_CIM_Job_JobStatus),                             // 13
    SCHEMA_FEATURE(_CIM_Job_TimeSubmitted),                         // 14
    SCHEMA_FEATURE(_CIM_Job_ScheduledStartTime),                    // 15
    SCHEMA_FEATURE(_CIM_Job_StartTime),                             // 16
    SCHEMA_FEATURE(_CIM_Job_ElapsedTime),                           // 17
    SCHEMA_FEATURE(_CIM_Job_JobRunTimes),                           // 18
    SCHEMA_FEATURE(_CIM_Job_RunMonth),                              // 19
    SCHEMA_FEATURE(_CIM_Job_RunDay),                                // 20
    SCHEMA_FEATURE(_CIM_Job_RunDayOfWeek),                          // 21
    SCHEMA_FEATURE(_CIM_Job_RunStartInterval),                      // 22
    SCHEMA_FEATURE(_CIM_Job_LocalOrUtcTime),                        // 23
    SCHEMA_FEATURE(_CIM_Job_UntilTime),                             // 24
    SCHEMA_FEATURE(_CIM_Job_Notify),                                // 25
    SCHEMA_FEATURE(_CIM_Job_Owner),                                 // 26
    SCHEMA_FEATURE(_CIM_Job_Priority),                              // 27
    SCHEMA_FEATURE(_CIM_Job_PercentComplete),                       // 28
    SCHEMA_FEATURE(_CIM_Job_DeleteOnCompletion),                    // 29
    SCHEMA_FEATURE(_CIM_Job_ErrorCode),                             // 30
    SCHEMA_FEATURE(_CIM_Job_ErrorDescription),                      // 31
    SCHEMA_FEATURE(_CIM_Job_RecoveryAction),                        // 32
    SCHEMA_FEATURE(_CIM_Job_OtherRecoveryAction),                   // 33
    SCHEMA_FEATURE(CIM_Job_KillJob_method::static_meta_class),      // 34
};

// 1 where CIM_Job declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0-9
    0, 0, 0, 1, 1, 1, 1, 1, 1, 1,  // 10-19
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 20-29
    1, 1, 1, 1, 1,                 // 30-34
};

}  // namespace

SCHEMA_CLASS(CIM_Job, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT, features, locals, &CIM_LogicalElement::static_meta_class, 0);

}  // namespace cimple
