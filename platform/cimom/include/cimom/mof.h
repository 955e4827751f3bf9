// Instances and method results printed as MOF and as JSON (classes: libs/mof). They cannot
// fail.
#pragma once

#include <string>

#include "cimple/cimple.h"

namespace cimom {

// The "instance of" block of an instance with every property that is not null, in feature order,
// after a comment line with the instance's path ("// " and objectPath).
std::string instanceMof(const cimple::Instance* instance);

// A method record's return_value and its out-parameters that are not null, one "Name = value;"
// line each, return_value first.
std::string outputMof(const cimple::Instance* method_record);

// An instance as a JSON object: "__class" and every property (null ones as null).
std::string instanceJson(const cimple::Instance* instance);

// A method record's return_value and out-parameters as a JSON object.
std::string outputJson(const cimple::Instance* method_record);

}  // namespace cimom
