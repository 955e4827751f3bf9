// The meta records of CIM_LogicalElement.
#include "CIM_LogicalElement.h"

#include "meta_records.h"

namespace cimple {

// The class holds the record of Name that CIM_ManagedSystemElement declares.
SCHEMA_CLASS(CIM_LogicalElement, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT,
             &CIM_ManagedSystemElement::static_meta_class, 0,
             SCHEMA_FEATURES_CIM_LogicalElement, CIM_ManagedSystemElement);

}  // namespace cimple
