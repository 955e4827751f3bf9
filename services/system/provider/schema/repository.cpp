// The module's class repository.
#include "repository.h"

#include <iterator>

#include "CIM_ComputerSystem.h"
#include "CIM_ConcreteJob.h"
#include "CIM_EnabledLogicalElement.h"
#include "CIM_Error.h"
#include "CIM_Job.h"
#include "CIM_LogicalElement.h"
#include "CIM_ManagedElement.h"
#include "CIM_ManagedSystemElement.h"
#include "CIM_OperatingSystem.h"
#include "CIM_System.h"
#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"

namespace cimple {

namespace {

// Gathers the module's class records into the one repository that each of them points back to. The
// references run both ways, which works because only addresses are taken. A new class needs its
// header included above and an entry placed after its superclass.
const Meta_Class* const meta_classes[] = {
    &CIM_ManagedElement::static_meta_class,
    &CIM_ManagedSystemElement::static_meta_class,
    &CIM_LogicalElement::static_meta_class,
    &CIM_Job::static_meta_class,
    &CIM_Error::static_meta_class,
    &CIM_ConcreteJob::static_meta_class,
    &CIM_EnabledLogicalElement::static_meta_class,
    &CIM_System::static_meta_class,
    &CIM_ComputerSystem::static_meta_class,
    &ZYPH_ComputerSystem::static_meta_class,
    &CIM_OperatingSystem::static_meta_class,
    &ZYPH_OperatingSystem::static_meta_class,
};

}  // namespace

// The count follows the array, now 12. The name must stay identical to the one that SCHEMA_CLASS
// writes into every class record.
const Meta_Repository __meta_repository_463A59317CDA18208F9CA0350015C070 = {meta_classes,
                                                                            std::size(meta_classes)};

}  // namespace cimple
