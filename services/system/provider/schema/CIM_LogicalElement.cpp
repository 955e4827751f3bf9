// The meta records of CIM_LogicalElement.
#include "CIM_LogicalElement.h"

#include "meta_records.h"

namespace cimple {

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
};

// 1 where CIM_LogicalElement declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0-9
    0, 0, 0,                       // 10-12
};

}  // namespace

SCHEMA_CLASS(CIM_LogicalElement, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT, features, locals, &CIM_ManagedSystemElement::static_meta_class, 0);

}  // namespace cimple
