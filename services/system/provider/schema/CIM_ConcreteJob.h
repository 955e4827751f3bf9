// The CIM class CIM_ConcreteJob: a job that can be named and controlled.
#pragma once

#include "CIM_Error.h"
#include "CIM_Job.h"

namespace cimple {

// The parameters of CIM_ConcreteJob.RequestStateChange, with return_value last.
struct CIMPLE_EXPORT CIM_ConcreteJob_RequestStateChange_method {
  Instance header;
  Property<uint16> RequestedState;
  Property<Datetime> TimeoutPeriod;
  Property<uint32> return_value;

  // The method's meta record: its parameters in order, return_value last.
  static const Meta_Method static_meta_class;
};

// The parameters of CIM_ConcreteJob.GetError, with return_value last.
struct CIMPLE_EXPORT CIM_ConcreteJob_GetError_method {
  Instance header;
  CIM_Error* Error;
  Property<uint32> return_value;

  // The method's meta record: its parameters in order, return_value last.
  static const Meta_Method static_meta_class;
};

// An instance of CIM_ConcreteJob: the header, then one member per property in feature order.
struct CIMPLE_EXPORT CIM_ConcreteJob {
  Instance header;
  Property<String> Caption;
  Property<String> Description;
  Property<String> ElementName;
  Property<Datetime> InstallDate;
  Property<String> Name;
  Property<Array<uint16>> OperationalStatus;
  Property<Array<String>> StatusDescriptions;
  Property<String> Status;
  Property<uint16> HealthState;
  Property<uint16> PrimaryStatus;
  Property<uint16> DetailedStatus;
  Property<uint16> OperatingStatus;
  Property<uint16> CommunicationStatus;
  Property<String> JobStatus;
  Property<Datetime> TimeSubmitted;
  Property<Datetime> ScheduledStartTime;
  Property<Datetime> StartTime;
  Property<Datetime> ElapsedTime;
  Property<uint32> JobRunTimes;
  Property<uint8> RunMonth;
  Property<sint8> RunDay;
  Property<sint8> RunDayOfWeek;
  Property<Datetime> RunStartInterval;
  Property<uint16> LocalOrUtcTime;
  Property<Datetime> UntilTime;
  Property<String> Notify;
  Property<String> Owner;
  Property<uint32> Priority;
  Property<uint16> PercentComplete;
  Property<boolean> DeleteOnCompletion;
  Property<uint16> ErrorCode;
  Property<String> ErrorDescription;
  Property<uint16> RecoveryAction;
  Property<String> OtherRecoveryAction;
  Property<String> InstanceID;
  Property<uint16> JobState;
  Property<Datetime> TimeOfLastStateChange;
  Property<Datetime> TimeBeforeRemoval;

  // The class's meta record: every feature in order, inherited ones first.
  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_ConcreteJob declares or overrides.
extern CIMPLE_EXPORT const Meta_Property _CIM_ConcreteJob_Name;
extern CIMPLE_EXPORT const Meta_Property _CIM_ConcreteJob_InstanceID;
extern CIMPLE_EXPORT const Meta_Property _CIM_ConcreteJob_JobState;
extern CIMPLE_EXPORT const Meta_Property _CIM_ConcreteJob_TimeOfLastStateChange;
extern CIMPLE_EXPORT const Meta_Property _CIM_ConcreteJob_TimeBeforeRemoval;

}  // namespace cimple
