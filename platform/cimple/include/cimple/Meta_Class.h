// The meta record of a CIM class.
#pragma once

#include <cstddef>

#include "cimple/Meta_Feature.h"
#include "cimple/config.h"

namespace cimple {

struct Meta_Repository;

// One entry a feature: 1 where the class declares or overrides the feature, 0 where it inherits
// it unchanged.
struct Meta_Feature_Local {
  uint8 local;
};

struct Meta_Class {
  uint32 refs;
  uint32 flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  const Meta_Feature* const* meta_features;  // in feature order, inherited ones first
  std::size_t num_meta_features;
  uint32 size;                         // of the class struct
  const Meta_Feature_Local* locals;    // one per feature
  const Meta_Class* super_meta_class;  // null for a root class
  std::size_t num_keys;
  const Meta_Repository* meta_repository;
};

}  // namespace cimple
