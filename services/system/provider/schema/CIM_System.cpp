// The meta records of CIM_System.
#include "CIM_System.h"

#include "meta_records.h"

namespace cimple {

SCHEMA_PROPERTY(CIM_System, Name, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, CreationClassName, CIMPLE_FLAG_KEY, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, NameFormat, 0, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, PrimaryOwnerName, CIMPLE_FLAG_WRITE, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, PrimaryOwnerContact, CIMPLE_FLAG_WRITE, STRING, 0, nullptr);
SCHEMA_PROPERTY(CIM_System, Roles, CIMPLE_FLAG_WRITE, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_System, OtherIdentifyingInfo, 0, STRING, -1, nullptr);
SCHEMA_PROPERTY(CIM_System, IdentifyingDescriptions, 0, STRING, -1, nullptr);

namespace {

const Meta_Feature* const features[] = {
    SCHEMA_FEATURE(_CIM_ManagedElement_Caption),                                             // 0
    SCHEMA_FEATURE(_CIM_ManagedElement_Description),                                         // 1
    SCHEMA_FEATURE(_CIM_ManagedElement_ElementName),                                         // 2
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_InstallDate),                                   // 3
    SCHEMA_FEATURE(_CIM_System_Name),                                                        // 4
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperationalStatus),                             // 5
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_StatusDescriptions),                            // 6
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_Status),                                        // 7
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_HealthState),                                   // 8
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_PrimaryStatus),                                 // 9
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_DetailedStatus),                                // 10
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_OperatingStatus),                               // 11
    SCHEMA_FEATURE(_CIM_ManagedSystemElement_CommunicationStatus),                           // 12
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_EnabledState),                                 // 13
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_OtherEnabledState),                            // 14
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_RequestedState),                               // 15
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_EnabledDefault),                               // 16
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_TimeOfLastStateChange),                        // 17
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_AvailableRequestedStates),                     // 18
    SCHEMA_FEATURE(_CIM_EnabledLogicalElement_TransitioningToState),                         // 19
    SCHEMA_FEATURE(CIM_EnabledLogicalElement_RequestStateChange_method::static_meta_class),  // 20
    SCHEMA_FEATURE(_CIM_System_CreationClassName),                                           // 21
    SCHEMA_FEATURE(_CIM_System_NameFormat),                                                  // 22
    SCHEMA_FEATURE(_CIM_System_PrimaryOwnerName),                                            // 23
    SCHEMA_FEATURE(_CIM_System_PrimaryOwnerContact),                                         // 24
    SCHEMA_FEATURE(_CIM_System_Roles),                                                       // 25
    SCHEMA_FEATURE(_CIM_System_OtherIdentifyingInfo),                                        // 26
    SCHEMA_FEATURE(_CIM_System_IdentifyingDescriptions),                                     // 27
};

// 1 where CIM_System declares or overrides the feature.
const Meta_Feature_Local locals[] = {
    0, 0, 0, 0, 1, 0, 0, 0, 0, 0,  // 0-9
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 10-19
    0, 1, 1, 1, 1, 1, 1, 1,        // 20-27
};

}  // namespace

SCHEMA_CLASS(CIM_System, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT, features, locals, &CIM_EnabledLogicalElement::static_meta_class, 2);

}  // namespace cimple
