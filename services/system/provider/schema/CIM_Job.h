// The CIM class CIM_Job: a unit of work that runs apart from the request that started it.
#pragma once

#include "CIM_LogicalElement.h"

namespace cimple {

// The parameters of CIM_Job.KillJob, with return_value last.
struct ZYPH_EXPORT CIM_Job_KillJob_method : Instance {
  // The first member after the Instance base and the first entry of KillJob_parameters; the two
  // orders have to stay the same.
  Property<boolean> DeleteOnKill;
  // The result of the call travels in the same struct as its input, so one instance describes the
  // whole call.
  Property<uint32> return_value;

  // A method's struct has a Meta_Method where a class's struct has a Meta_Class, although both
  // derive from Instance.
  static const Meta_Method static_meta_class;
};

// The members of CIM_Job after the instance header, in feature order: those of
// CIM_LogicalElement, then its own.
#define CIMPLE_MEMBERS_CIM_Job            \
  CIMPLE_MEMBERS_CIM_LogicalElement       \
  Property<String> JobStatus;             \
  Property<Datetime> TimeSubmitted;       \
  Property<Datetime> ScheduledStartTime;  \
  Property<Datetime> StartTime;           \
  Property<Datetime> ElapsedTime;         \
  Property<uint32> JobRunTimes;           \
  Property<uint8> RunMonth;               \
  Property<sint8> RunDay;                 \
  Property<sint8> RunDayOfWeek;           \
  Property<Datetime> RunStartInterval;    \
  Property<uint16> LocalOrUtcTime;        \
  Property<Datetime> UntilTime;           \
  Property<String> Notify;                \
  Property<String> Owner;                 \
  Property<uint32> Priority;              \
  Property<uint16> PercentComplete;       \
  Property<boolean> DeleteOnCompletion;   \
  Property<uint16> ErrorCode;             \
  Property<String> ErrorDescription;      \
  Property<uint16> RecoveryAction;        \
  Property<String> OtherRecoveryAction;

// The features of CIM_Job in feature order: those of CIM_LogicalElement, then its own. NAME is the
// class whose record of Name the list holds.
#define SCHEMA_FEATURES_CIM_Job(NAME, PROPERTY, METHOD)      \
  SCHEMA_FEATURES_CIM_LogicalElement(NAME, PROPERTY, METHOD) \
  PROPERTY(CIM_Job, JobStatus)                               \
  PROPERTY(CIM_Job, TimeSubmitted)                           \
  PROPERTY(CIM_Job, ScheduledStartTime)                      \
  PROPERTY(CIM_Job, StartTime)                               \
  PROPERTY(CIM_Job, ElapsedTime)                             \
  PROPERTY(CIM_Job, JobRunTimes)                             \
  PROPERTY(CIM_Job, RunMonth)                                \
  PROPERTY(CIM_Job, RunDay)                                  \
  PROPERTY(CIM_Job, RunDayOfWeek)                            \
  PROPERTY(CIM_Job, RunStartInterval)                        \
  PROPERTY(CIM_Job, LocalOrUtcTime)                          \
  PROPERTY(CIM_Job, UntilTime)                               \
  PROPERTY(CIM_Job, Notify)                                  \
  PROPERTY(CIM_Job, Owner)                                   \
  PROPERTY(CIM_Job, Priority)                                \
  PROPERTY(CIM_Job, PercentComplete)                         \
  PROPERTY(CIM_Job, DeleteOnCompletion)                      \
  PROPERTY(CIM_Job, ErrorCode)                               \
  PROPERTY(CIM_Job, ErrorDescription)                        \
  PROPERTY(CIM_Job, RecoveryAction)                          \
  PROPERTY(CIM_Job, OtherRecoveryAction)                     \
  METHOD(CIM_Job, KillJob)

// An instance of CIM_Job.
struct ZYPH_EXPORT CIM_Job : Instance {
  // CIM_Job derives from Instance and not from CIM_LogicalElement: the macro repeats the inherited
  // members ahead of its own. A CIM_Job* therefore does not convert to a CIM_LogicalElement* in
  // C++. CIM_ConcreteJob expands the same macro, so a member changed there changes the layout of
  // both structs.
  CIMPLE_MEMBERS_CIM_Job

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_Job declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_JobStatus;
// The class name in each record's name keeps apart properties that several classes declare. There
// is no record of Name here, because CIM_Job takes the one of CIM_ManagedSystemElement.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_TimeSubmitted;
// The first of the writable properties; TimeSubmitted and StartTime, on either side of it, are not
// writable.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_ScheduledStartTime;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_StartTime;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_ElapsedTime;
// Its definition points to a uint32 constant of 1 as the default.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_JobRunTimes;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_RunMonth;
// Signed, with a range of -128 to 127, as is RunDayOfWeek. Making either unsigned would lose the
// negative values the schema type allows.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_RunDay;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_RunDayOfWeek;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_RunStartInterval;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_LocalOrUtcTime;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_UntilTime;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_Notify;
// Not writable, although Notify before it and Priority after it are.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_Owner;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_Priority;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_PercentComplete;
// A boolean property that is part of the job's state, separate from the DeleteOnKill parameter,
// which is passed with one call of KillJob.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_DeleteOnCompletion;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_ErrorCode;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_ErrorDescription;
extern ZYPH_EXPORT const Meta_Property _CIM_Job_RecoveryAction;
// The last property record of the class. In the feature list KillJob follows it, and in
// CIM_ConcreteJob the properties of that class come after KillJob, so methods are not all at the
// end there.
extern ZYPH_EXPORT const Meta_Property _CIM_Job_OtherRecoveryAction;

}  // namespace cimple
