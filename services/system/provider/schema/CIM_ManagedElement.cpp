// The meta records of CIM_ManagedElement.
#include "CIM_ManagedElement.h"

#include "meta_records.h"

namespace cimple {

SCHEMA_PROPERTY(CIM_ManagedElement, Caption, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedElement, Description, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedElement, ElementName, 0, STRING, 0, nullptr);

// As a root class it has nullptr for its base, and its feature list takes no NAME argument because
// it has no Name property.
SCHEMA_CLASS(CIM_ManagedElement, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT,
             nullptr, 0,
             SCHEMA_FEATURES_CIM_ManagedElement);

}  // namespace cimple
