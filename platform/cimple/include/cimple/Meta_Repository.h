// A module's list of classes.
#pragma once

#include <cstddef>

namespace cimple {

struct Meta_Class;

struct Meta_Repository {
  const Meta_Class* const* meta_classes;
  std::size_t num_meta_classes;
};

}  // namespace cimple
