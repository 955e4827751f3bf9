// The meta-data records through which the runtime finds a class's features. They are plain
// aggregates, so that a module's class tables are constant data initialised at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cimple/config.h"

namespace cimple {

// CIM type codes of Meta_Property::type.
enum Type : std::uint16_t {
  BOOLEAN = 0,
  UINT8 = 1,
  SINT8 = 2,
  UINT16 = 3,
  SINT16 = 4,
  UINT32 = 5,
  SINT32 = 6,
  UINT64 = 7,
  SINT64 = 8,
  REAL32 = 9,
  REAL64 = 10,
  CHAR16 = 11,
  STRING = 12,
  DATETIME = 13,
};

// Flag bits of every meta record's `flags`.
enum : std::uint32_t {
  CIMPLE_FLAG_PROPERTY = 1u << 0,
  CIMPLE_FLAG_REFERENCE = 1u << 1,
  CIMPLE_FLAG_METHOD = 1u << 2,
  CIMPLE_FLAG_CLASS = 1u << 3,
  CIMPLE_FLAG_ABSTRACT = 1u << 4,
  CIMPLE_FLAG_EXPERIMENTAL = 1u << 15,
  CIMPLE_FLAG_GAUGE = 1u << 16,
  CIMPLE_FLAG_IN = 1u << 18,
  CIMPLE_FLAG_INDICATION = 1u << 19,
  CIMPLE_FLAG_KEY = 1u << 21,
  CIMPLE_FLAG_OUT = 1u << 24,
  CIMPLE_FLAG_READ = 1u << 25,
  CIMPLE_FLAG_REQUIRED = 1u << 26,
  CIMPLE_FLAG_WRITE = 1u << 30,
  CIMPLE_FLAG_EMBEDDED_INSTANCE = 1u << 31,
};

struct Meta_Qualifier;
struct Meta_Class;
struct Meta_Repository;

// The five fields with which every meta record begins; a feature array holds pointers to
// records that all start this way.
struct Meta_Feature {
  std::uint32_t refs;
  std::uint32_t flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
};

// A property, a method parameter that is not a reference, or a method's return_value.
struct Meta_Property {
  std::uint32_t refs;
  std::uint32_t flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  std::uint16_t type;
  std::int16_t subscript;  // 0 for a scalar, -1 for an array of any length
  std::uint32_t offset;
  const void* default_value;  // integer cell in the type's width, or a pointer to date-time text
};

// A reference parameter: the member is a pointer to an instance of `meta_class`.
struct Meta_Reference {
  std::uint32_t refs;
  std::uint32_t flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  std::int16_t subscript;
  const Meta_Class* meta_class;
  std::uint32_t offset;
};

// An extrinsic method; its parameters come in order with return_value last.
struct Meta_Method {
  std::uint32_t refs;
  std::uint32_t flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  const Meta_Feature* const* meta_features;
  std::size_t num_meta_features;
  std::size_t size;
  std::uint32_t return_type;
};

struct Meta_Class {
  std::uint32_t refs;
  std::uint32_t flags;
  const char* name;
  const Meta_Qualifier* const* meta_qualifiers;
  std::size_t num_meta_qualifiers;
  const Meta_Feature* const* meta_features;
  std::size_t num_meta_features;
  std::size_t instance_size;
  const std::uint8_t* local_flags;
  const Meta_Class* super_class;
  std::size_t key_count;
  const Meta_Repository* repository;
};

struct Meta_Repository {
  const Meta_Class* const* meta_classes;
  std::size_t num_meta_classes;
};

}  // namespace cimple
