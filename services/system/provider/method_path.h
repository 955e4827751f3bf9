// The rule for the path that a method is invoked on: a method acts only on the instance its
// provider serves, or on the class.
#pragma once

#include <cstddef>
#include <string>

#include "runtime.h"

namespace cimple {

// One key of a method's path: its name, the value the path gives (null where the path lacks
// it), and whether it matches the served value without regard to the letter case of ASCII
// letters (class names and host names) rather than exactly.
struct PathKey {
  const char* name;
  const Property<String>* given;
  bool ignoreCase;
};

// True when the path gives none of the keys: the method is invoked on the class.
bool isClassPath(const PathKey* keys, std::size_t count);

// True when the path gives every key and each equals `served[i]` by its key's rule.
bool namesInstance(const PathKey* keys, const std::string* served, std::size_t count);

// Logs one error line: the method, then the path (`className` and the keys it gives, in the
// order listed, quoted as in a CIM path with control bytes written as \xNN), and that nothing was
// done. Never throws beyond what the logging facility does.
void logForeignPath(const char* method, const char* className, const PathKey* keys,
                    std::size_t count);

}  // namespace cimple
