// Classes and instances printed as MOF, and instances as JSON.
#pragma once

#include <string>

#include "cimple/cimple.h"

namespace cimom {

// The MOF class declaration of `meta_class`: class qualifiers, the superclass, and the features
// that the class declares or overrides (with `inherited`, every feature), each with its
// qualifiers, array brackets and default; methods with their parameters.
std::string classMof(const cimple::Meta_Class* meta_class, bool inherited);

// The "instance of" block of an instance with every property that is not null, in feature order.
std::string instanceMof(const cimple::Instance* instance);

// A method record's return_value and its out-parameters that are not null, one "Name = value;"
// line each, return_value first.
std::string outputMof(const cimple::Instance* method_record);

// An instance as a JSON object: "__class" and every property (null ones as null).
std::string instanceJson(const cimple::Instance* instance);

// A method record's return_value and out-parameters as a JSON object.
std::string outputJson(const cimple::Instance* method_record);

}  // namespace cimom
