// The meta records of CIM_ManagedSystemElement.
#include "CIM_ManagedSystemElement.h"

#include "meta_records.h"

namespace cimple {

SCHEMA_PROPERTY(CIM_ManagedSystemElement, InstallDate, 0, DATETIME, 0, nullptr);
// The base record of Name, with no flags. Abstract classes below this one reuse it, while
// CIM_ConcreteJob puts its own required record in its place.
SCHEMA_PROPERTY(CIM_ManagedSystemElement, Name, 0, STRING, 0, nullptr);
// OperationalStatus and StatusDescriptions are arrays, hence the -1; the Status property after
// them is a single string with 0.
SCHEMA_PROPERTY(CIM_ManagedSystemElement, OperationalStatus, 0, UINT16, -1, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, StatusDescriptions, 0, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, Status, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, HealthState, 0, UINT16, 0, nullptr);
// From here on the four status properties are flagged as experimental one by one; the class itself
// is not.
SCHEMA_PROPERTY(CIM_ManagedSystemElement, PrimaryStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, DetailedStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, OperatingStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedSystemElement, CommunicationStatus, CIMPLE_FLAG_EXPERIMENTAL, UINT16, 0, nullptr);

// The class holds its own record of Name.
SCHEMA_CLASS(CIM_ManagedSystemElement, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT,
             &CIM_ManagedElement::static_meta_class, 0,
             SCHEMA_FEATURES_CIM_ManagedSystemElement, CIM_ManagedSystemElement);

}  // namespace cimple
