// The meta record of an extrinsic method; it also heads the method's parameter record.
#pragma once

#include <cstddef>

#include "cimple/Meta_Feature.h"
#include "cimple/config.h"

namespace cimple {

struct Meta_Method {
  uint32 refs;
  uint32 flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  const Meta_Feature* const* meta_features;  // the parameters in order, return_value last
  std::size_t num_meta_features;
  std::size_t size;    // of the method record struct
  uint16 return_type;  // a Type code
};

}  // namespace cimple
