// The CIM class CIM_ConcreteJob: a job that can be named and controlled.
#pragma once

#include "CIM_Error.h"
#include "CIM_Job.h"

namespace cimple {

// The parameters of CIM_ConcreteJob.RequestStateChange, with return_value last.
struct ZYPH_EXPORT CIM_ConcreteJob_RequestStateChange_method : Instance {
  Property<uint16> RequestedState;
  Property<Datetime> TimeoutPeriod;
  Property<uint32> return_value;

  static const Meta_Method static_meta_class;
};

// The parameters of CIM_ConcreteJob.GetError, with return_value last.
struct ZYPH_EXPORT CIM_ConcreteJob_GetError_method : Instance {
  CIM_Error* Error;
  Property<uint32> return_value;

  static const Meta_Method static_meta_class;
};

// The members of CIM_ConcreteJob after the instance header, in feature order: those of
// CIM_Job, then its own.
#define CIMPLE_MEMBERS_CIM_ConcreteJob       \
  CIMPLE_MEMBERS_CIM_Job                     \
  Property<String> InstanceID;               \
  Property<uint16> JobState;                 \
  Property<Datetime> TimeOfLastStateChange;  \
  Property<Datetime> TimeBeforeRemoval;

// The features of CIM_ConcreteJob in feature order: those of CIM_Job with its own record of Name,
// then its own.
#define SCHEMA_FEATURES_CIM_ConcreteJob(PROPERTY, METHOD)    \
  SCHEMA_FEATURES_CIM_Job(CIM_ConcreteJob, PROPERTY, METHOD) \
  PROPERTY(CIM_ConcreteJob, InstanceID)                      \
  PROPERTY(CIM_ConcreteJob, JobState)                        \
  PROPERTY(CIM_ConcreteJob, TimeOfLastStateChange)           \
  PROPERTY(CIM_ConcreteJob, TimeBeforeRemoval)               \
  METHOD(CIM_ConcreteJob, RequestStateChange)                \
  METHOD(CIM_ConcreteJob, GetError)

// An instance of CIM_ConcreteJob.
struct ZYPH_EXPORT CIM_ConcreteJob : Instance {
  CIMPLE_MEMBERS_CIM_ConcreteJob

  static const Meta_Class static_meta_class;
};

// The records of the properties that CIM_ConcreteJob declares or overrides.
extern ZYPH_EXPORT const Meta_Property _CIM_ConcreteJob_Name;
extern ZYPH_EXPORT const Meta_Property _CIM_ConcreteJob_InstanceID;
extern ZYPH_EXPORT const Meta_Property _CIM_ConcreteJob_JobState;
extern ZYPH_EXPORT const Meta_Property _CIM_ConcreteJob_TimeOfLastStateChange;
extern ZYPH_EXPORT const Meta_Property _CIM_ConcreteJob_TimeBeforeRemoval;

}  // namespace cimple
