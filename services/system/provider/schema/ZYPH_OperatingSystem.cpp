// The meta records of ZYPH_OperatingSystem.
#include "ZYPH_OperatingSystem.h"

#include "meta_records.h"

namespace cimple {

namespace {

// Describes what ZYPH_OperatingSystem adds to CIM_OperatingSystem: three methods and two
// properties. Each parameter array must follow the member order of its method struct, with
// return_value last, and feeds the method record, which the class record then lists after the
// inherited features.
SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetOVFEnvContent_method, Content, CIMPLE_FLAG_IN | CIMPLE_FLAG_OUT, STRING);
SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetOVFEnvContent_method, return_value, CIMPLE_FLAG_OUT, UINT16);
const Meta_Feature* const GetOVFEnvContent_parameters[] = {
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetOVFEnvContent_method_Content),
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetOVFEnvContent_method_return_value),
};

SCHEMA_PARAMETER(ZYPH_OperatingSystem_SetTimeZone_method, TimeZone, CIMPLE_FLAG_IN, STRING);
SCHEMA_PARAMETER(ZYPH_OperatingSystem_SetTimeZone_method, return_value, CIMPLE_FLAG_OUT, UINT16);
const Meta_Feature* const SetTimeZone_parameters[] = {
    SCHEMA_FEATURE(ZYPH_OperatingSystem_SetTimeZone_method_TimeZone),
    SCHEMA_FEATURE(ZYPH_OperatingSystem_SetTimeZone_method_return_value),
};

// The member is spelled Timezone here but TimeZone in SetTimeZone. The spelling becomes the
// parameter's CIM name through the macro, so the two cannot be swapped.
SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetTimeZone_method, Timezone, CIMPLE_FLAG_IN | CIMPLE_FLAG_OUT, STRING);
SCHEMA_PARAMETER(ZYPH_OperatingSystem_GetTimeZone_method, return_value, CIMPLE_FLAG_OUT, UINT16);
const Meta_Feature* const GetTimeZone_parameters[] = {
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetTimeZone_method_Timezone),
    SCHEMA_FEATURE(ZYPH_OperatingSystem_GetTimeZone_method_return_value),
};

}  // namespace

SCHEMA_METHOD(ZYPH_OperatingSystem_GetOVFEnvContent_method, GetOVFEnvContent, GetOVFEnvContent_parameters, UINT16);
SCHEMA_METHOD(ZYPH_OperatingSystem_SetTimeZone_method, SetTimeZone, SetTimeZone_parameters, UINT16);
SCHEMA_METHOD(ZYPH_OperatingSystem_GetTimeZone_method, GetTimeZone, GetTimeZone_parameters, UINT16);

SCHEMA_PROPERTY(ZYPH_OperatingSystem, RunningInOVFEnv, 0, BOOLEAN, 0, nullptr);
SCHEMA_PROPERTY(ZYPH_OperatingSystem, OVFEnvContentAvailable, 0, BOOLEAN, 0, nullptr);

// All 4 keys are inherited, since neither property above has the key flag. Inherited entries point
// at the superclasses' records and get a local flag of 0; only the five features added here get 1.
SCHEMA_CLASS(ZYPH_OperatingSystem, CIMPLE_FLAG_CLASS,
             &CIM_OperatingSystem::static_meta_class, 4,
             SCHEMA_FEATURES_ZYPH_OperatingSystem);

}  // namespace cimple
