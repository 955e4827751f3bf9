// The meta records of CIM_ManagedSystemElement.
#include "CIM_ManagedSystemElement.h"

#include "meta_records.h"

namespace cimple {

SCHEMA_PROPERTY(CIM_ManagedSystemElement, InstallDate, 0, DATETIME, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, Name, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, OperationalStatus, 0, UINT16, -1, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, StatusDescriptions, 0, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, Status, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, HealthState, 0, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, PrimaryStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, DetailedStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, OperatingStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, CommunicationStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);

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

// 1 where CIM_ManagedSystemElement declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 1, 1, 1, 1, 1, 1, 1,  // 0-9
    1, 1, 1,                       // 10-12
};

}  // namespace

SCHEMA_CLASS(CIM_ManagedSystemElement, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT, features, locals, &CIM_ManagedElement::static_meta_class, 0);

}  // namespace cimple
