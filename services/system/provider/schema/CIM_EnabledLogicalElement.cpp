// The meta records of CIM_EnabledLogicalElement.
#include "CIM_EnabledLogicalElement.h"

#include "meta_records.h"

namespace cimple {

namespace {

// These constants are uint16 because the properties that use them are UINT16. Change a property's
// type and its constant has to change with it.
const uint16 EnabledState_default = 5;
const uint16 RequestedState_default = 12;
const uint16 EnabledDefault_default = 2;
const uint16 TransitioningToState_default = 12;

SCHEMA_PARAMETER(CIM_EnabledLogicalElement_RequestStateChange_method, RequestedState, CIMPLE_FLAG_IN, UINT16);
// The struct holds Job as a CIM_ConcreteJob*, so this is a reference record and not a
// SCHEMA_PARAMETER. It is output only and, unlike Error in CIM_ConcreteJob.GetError, is not
// flagged as an embedded instance.
SCHEMA_REFERENCE(CIM_EnabledLogicalElement_RequestStateChange_method, Job, CIMPLE_FLAG_OUT, CIM_ConcreteJob);
SCHEMA_PARAMETER(CIM_EnabledLogicalElement_RequestStateChange_method, TimeoutPeriod, CIMPLE_FLAG_IN, DATETIME);
SCHEMA_PARAMETER(CIM_EnabledLogicalElement_RequestStateChange_method, return_value, CIMPLE_FLAG_OUT, UINT32);
// Job stands second, between the two inputs, because the order follows the struct's members and
// not the direction of the parameters. CIM_ConcreteJob.cpp has an array of the same name; internal
// linkage keeps the two apart.
const Meta_Feature* const RequestStateChange_parameters[] = {
    SCHEMA_FEATURE(CIM_EnabledLogicalElement_RequestStateChange_method_RequestedState),
    SCHEMA_FEATURE(CIM_EnabledLogicalElement_RequestStateChange_method_Job),
    SCHEMA_FEATURE(CIM_EnabledLogicalElement_RequestStateChange_method_TimeoutPeriod),
    SCHEMA_FEATURE(CIM_EnabledLogicalElement_RequestStateChange_method_return_value),
};

}  // namespace

// Stands outside the unnamed namespace because static_meta_class is a member of a struct in cimple
// and has to be defined in that namespace.
SCHEMA_METHOD(CIM_EnabledLogicalElement_RequestStateChange_method, RequestStateChange, RequestStateChange_parameters, UINT32);

SCHEMA_PROPERTY(CIM_EnabledLogicalElement, EnabledState, 0, UINT16, 0, SCHEMA_DEFAULT(EnabledState_default));
SCHEMA_PROPERTY(CIM_EnabledLogicalElement, OtherEnabledState, 0, STRING, 0, nullptr);
// The property and the method's input parameter share the name RequestedState but have separate
// records; the default of 12 belongs to the property alone.
SCHEMA_PROPERTY(CIM_EnabledLogicalElement, RequestedState, 0, UINT16, 0, SCHEMA_DEFAULT(RequestedState_default));
SCHEMA_PROPERTY(CIM_EnabledLogicalElement, EnabledDefault, CIMPLE_FLAG_WRITE, UINT16, 0, SCHEMA_DEFAULT(EnabledDefault_default));
SCHEMA_PROPERTY(CIM_EnabledLogicalElement, TimeOfLastStateChange, 0, DATETIME, 0, nullptr);
// An array property, hence -1 and no default. The experimental flag is set on this property and
// the next, not on the class.
SCHEMA_PROPERTY(CIM_EnabledLogicalElement, AvailableRequestedStates, CIMPLE_FLAG_EXPERIMENTAL, UINT16, -1, nullptr);
SCHEMA_PROPERTY(CIM_EnabledLogicalElement, TransitioningToState, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, SCHEMA_DEFAULT(TransitioningToState_default));

// The class holds the record of Name that CIM_ManagedSystemElement declares.
SCHEMA_CLASS(CIM_EnabledLogicalElement, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT,
             &CIM_LogicalElement::static_meta_class, 0,
             SCHEMA_FEATURES_CIM_EnabledLogicalElement, CIM_ManagedSystemElement);

}  // namespace cimple
