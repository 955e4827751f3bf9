// The meta records of CIM_ManagedElement.
#include "CIM_ManagedElement.h"

#include "meta_records.h"

namespace cimple {

SCHEMA_PROPERTY(CIM_ManagedElement, Caption, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedElement, Description, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_ManagedElement, ElementName, 0, STRING, 0, nullptr);

namespace {

const Meta_Feature* const features[] = {
    SCHEMA_FEATURE(_CIM_ManagedElement_Caption),      // 0
    SCHEMA_FEATURE(_CIM_ManagedElement_Description),  // 1
    SCHEMA_FEATURE(_CIM_ManagedElement_ElementName),  // 2
};

// 1 where CIM_ManagedElement declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    1, 1, 1,                       // 0-2
};

}  // namespace

SCHEMA_CLASS(CIM_ManagedElement, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT, features, locals, nullptr, 0);

}  // namespace cimple
