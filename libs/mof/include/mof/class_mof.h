// Classes printed as MOF class declarations, from their meta records alone. Uses nothing of the
// provider runtime beyond <cimple/cimple.h>, so it builds against any runtime with that interface.
// It cannot fail.
#pragma once

#include <string>

#include "cimple/cimple.h"

namespace mof {

// The MOF class declaration of `meta_class`: class qualifiers, the superclass, and the features
// that the class declares or overrides (with `inherited`, every feature), each with its
// qualifiers, array brackets and default; methods with their parameters.
std::string classMof(const cimple::Meta_Class* meta_class, bool inherited);

}  // namespace mof
