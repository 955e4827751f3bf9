// The meta records of CIM_System.
#include "CIM_System.h"

#include "meta_records.h"

namespace cimple {

// Supplies the property records and class record of CIM_System, an abstract class that its
// subclasses' feature lists build on. Name and CreationClassName carry the key flag and account
// for the key count of 2 below.
SCHEMA_PROPERTY(CIM_System, Name, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, CreationClassName, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, NameFormat, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, PrimaryOwnerName, CIMPLE_FLAG_WRITE, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, PrimaryOwnerContact, CIMPLE_FLAG_WRITE, STRING, 0, nullptr);
// The -1 marks an array, matching the Property<Array<String>> member; 0 would describe a single
// string.
SCHEMA_PROPERTY(CIM_System, Roles, CIMPLE_FLAG_WRITE, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_System, OtherIdentifyingInfo, 0, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_System, IdentifyingDescriptions, 0, STRING, -1, nullptr);

// The class holds its own record of NameFormat.
SCHEMA_CLASS(CIM_System, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT,
             &CIM_EnabledLogicalElement::static_meta_class, 2,
             SCHEMA_FEATURES_CIM_System, CIM_System);

}  // namespace cimple
