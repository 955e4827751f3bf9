// The module's class repository.
#pragma once

#include "runtime.h"

namespace cimple {

// The twelve classes of the module, every superclass before its subclasses.
extern ZYPH_EXPORT const Meta_Repository __meta_repository_463A59317CDA18208F9CA0350015C070;

}  // namespace cimple
