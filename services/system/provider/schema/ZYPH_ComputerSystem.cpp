// The meta records of ZYPH_ComputerSystem.
#include "ZYPH_ComputerSystem.h"

#include "meta_records.h"

namespace cimple {

SCHEMA_CLASS(ZYPH_ComputerSystem, CIMPLE_FLAG_CLASS,
             &CIM_ComputerSystem::static_meta_class, 2,
             SCHEMA_FEATURES_ZYPH_ComputerSystem);

}  // namespace cimple
