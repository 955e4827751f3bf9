// The meta records of CIM_ConcreteJob.
#include "CIM_ConcreteJob.h"

#include "meta_records.h"

namespace cimple {

namespace {

const char* const TimeBeforeRemoval_default = "00000000000500.000000:000";

SCHEMA_PARAMETER(CIM_ConcreteJob_RequestStateChange_method, RequestedState, CIMPLE_FLAG_IN, UINT16);
SCHEMA_PARAMETER(CIM_ConcreteJob_RequestStateChange_method, TimeoutPeriod, CIMPLE_FLAG_IN, DATETIME);
SCHEMA_PARAMETER(CIM_ConcreteJob_RequestStateChange_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const RequestStateChange_parameters[] = {
    SCHEMA_FEATURE(CIM_ConcreteJob_RequestStateChange_method_RequestedState),
    SCHEMA_FEATURE(CIM_ConcreteJob_RequestStateChange_method_TimeoutPeriod),
    SCHEMA_FEATURE(CIM_ConcreteJob_RequestStateChange_method_return_value),
};

SCHEMA_REFERENCE(CIM_ConcreteJob_GetError_method, Error, CIMPLE_FLAG_IN | CIMPLE_FLAG_OUT | CIMPLE_FLAG_EMBEDDED_INSTANCE, CIM_Error);
SCHEMA_PARAMETER(CIM_ConcreteJob_GetError_method, return_value, CIMPLE_FLAG_OUT, UINT32);
const Meta_Feature* const GetError_parameters[] = {
    SCHEMA_FEATURE(CIM_ConcreteJob_GetError_method_Error),
    SCHEMA_FEATURE(CIM_ConcreteJob_GetError_method_return_value),
};

}  // namespace

SCHEMA_METHOD(CIM_ConcreteJob_RequestStateChange_method, RequestStateChange, RequestStateChange_parameters, UINT32);
SCHEMA_METHOD(CIM_ConcreteJob_GetError_method, GetError, GetError_parameters, UINT32);

SCHEMA_PROPERTY(CIM_ConcreteJob, Name, CIMPLE_FLAG_REQUIRED, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, InstanceID, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, JobState, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, TimeOfLastStateChange, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_ConcreteJob, TimeBeforeRemoval, CIMPLE_FLAG_REQUIRED | CIMPLE_FLAG_WRITE, DATETIME, 0, SCHEMA_DEFAULT(TimeBeforeRemoval_default));

namespace {

const Meta_Feature* const features[] = {
    SCHEMA_FEATURE(_CIM_ManagedElement_Caption),                                   // 0
    SCHEMA_FEATURE(_CIM_ManagedElement_Description),                               // 1
    SCHEMA_FEATURE(_CIM_ManagedElement_ElementName),                               // 2
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_InstallDate),                         // 3
    SCHEMA_FEATURE(_CIM_ConcreteJob_Name),                                         // 4
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperationalStatus),                   // 5
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_StatusDescriptions),                  // 6
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_Status),                              // 7
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_HealthState),                         // 8
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_PrimaryStatus),                       // 9
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_DetailedStatus),                      // 10
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperatingStatus),                     // 11
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_CommunicationStatus),                 // 12
    SCHEMA_FEATURE(_CIM_Job_JobStatus),                                            // 13
    SCHEMA_FEATURE(_CIM_Job_TimeSubmitted),                                        // 14
    SCHEMA_FEATURE(_CIM_Job_ScheduledStartTime),                                   // 15
    SCHEMA_FEATURE(_CIM_Job_StartTime),                                            // 16
    SCHEMA_FEATURE(_CIM_Job_ElapsedTime),                                          // 17
    SCHEMA_FEATURE(_CIM_Job_JobRunTimes),                                          // 18
    SCHEMA_FEATURE(_CIM_Job_RunMonth),                                             // 19
    SCHEMA_FEATURE(_CIM_Job_RunDay),                                               // 20
    SCHEMA_FEATURE(_CIM_Job_RunDayOfWeek),                                         // 21
    SCHEMA_FEATURE(_CIM_Job_RunStartInterval),                                     // 22
    SCHEMA_FEATURE(_CIM_Job_LocalOrUtcTime),                                       // 23
    SCHEMA_FEATURE(_CIM_Job_UntilTime),                                            // 24
    SCHEMA_FEATURE(_CIM_Job_Notify),                                               // 25
    SCHEMA_FEATURE(_CIM_Job_Owner),                                                // 26
    SCHEMA_FEATURE(_CIM_Job_Priority),                                             // 27
    SCHEMA_FEATURE(_CIM_Job_PercentComplete),                                      // 28
    SCHEMA_FEATURE(_CIM_Job_DeleteOnCompletion),                                   // 29
    SCHEMA_FEATURE(_CIM_Job_ErrorCode),                                            // 30
    SCHEMA_FEATURE(_CIM_Job_ErrorDescription),                                     // 31
    SCHEMA_FEATURE(_CIM_Job_RecoveryAction),                                       // 32
    SCHEMA_FEATURE(_CIM_Job_OtherRecoveryAction),                                  // 33
    SCHEMA_FEATURE(CIM_Job_KillJob_method::static_meta_class),                     // 34
    SCHEMA_FEATURE(_CIM_ConcreteJob_InstanceID),                                   // 35
    SCHEMA_FEATURE(_CIM_ConcreteJob_JobState),                                     // 36
    SCHEMA_FEATURE(_CIM_ConcreteJob_TimeOfLastStateChange),                        // 37
    SCHEMA_FEATURE(_CIM_ConcreteJob_TimeBeforeRemoval),                            // 38
    SCHEMA_FEATURE(CIM_ConcreteJob_RequestStateChange_method::static_meta_class),  // 39
    SCHEMA_FEATURE(CIM_ConcreteJob_GetError_method::static_meta_class),            // 40
};

// 1 where CIM_ConcreteJob declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,  // 0-9
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 10-19
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 20-29
    0, 0, 0, 0, 0, 1, 1, 1, 1, 1,  // 30-39
    1,                             // 40
};

}  // namespace

SCHEMA_CLASS(CIM_ConcreteJob, CIMPLE_FLAG_CLASS, features, locals, &CIM_Job::static_meta_class, 1);

}  // namespace cimple
