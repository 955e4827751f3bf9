// Positional initialisers of the meta records, so that each class source reads as a table with one
// line a record. Every macro expands to a compile-time constant aggregate initialisation in the
// field order of the runtime's meta-record structs. Use inside namespace cimple.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

#include "repository.h"
#include "runtime.h"

// The class structs derive from the runtime's Instance, so they are not standard-layout; the
// compilers the module is built with place their members at a fixed offset all the same.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// Defines the exported record _CLASS_NAME of the class property NAME: flags PROPERTY and READ plus
// QUALIFIERS, type code TYPE, SUBSCRIPT 0 for a scalar or -1 for an array, and DEFAULT,
// SCHEMA_DEFAULT of the default's cell or nullptr.
#define SCHEMA_PROPERTY(CLASS, NAME, QUALIFIERS, TYPE, SUBSCRIPT, DEFAULT)                     \
  extern ZYPH_EXPORT const Meta_Property _##CLASS##_##NAME;                                     \
  const Meta_Property _##CLASS##_##NAME = {                                                     \
      0,       static_cast<uint32>(CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_READ | (QUALIFIERS)),    \
      #NAME,   nullptr,                                                                         \
      0,       TYPE,                                                                            \
      SUBSCRIPT, offsetof(CLASS, NAME),                                                         \
      DEFAULT}

// The default of a property: CELL, a constant of the property's type (a pointer to the text for
// a string or date-time), seen as the runtime's opaque value cell.
#define SCHEMA_DEFAULT(CELL) reinterpret_cast<const Meta_Value*>(&(CELL))

// Defines the record METHOD_NAME of the scalar parameter (or return_value) NAME of the method
// record struct METHOD: flags PROPERTY plus DIRECTION, type code TYPE, no default. Use in an
// anonymous namespace.
#define SCHEMA_PARAMETER(METHOD, NAME, DIRECTION, TYPE)                                     \
  const Meta_Property METHOD##_##NAME = {0,    static_cast<uint32>(CIMPLE_FLAG_PROPERTY | (DIRECTION)), \
                                         #NAME, nullptr,                                    \
                                         0,    TYPE,                                        \
                                         0,    offsetof(METHOD, NAME),                      \
                                         nullptr}

// Defines the record METHOD_NAME of the reference parameter NAME of the method record struct
// METHOD, whose member points at an instance of CLASS: flag REFERENCE plus DIRECTION, without
// the property flag, which the runtime tests first. Use in an anonymous namespace.
#define SCHEMA_REFERENCE(METHOD, NAME, DIRECTION, CLASS)                                    \
  const Meta_Reference METHOD##_##NAME = {0,    static_cast<uint32>(CIMPLE_FLAG_REFERENCE | (DIRECTION)), \
                                          #NAME, nullptr,                                   \
                                          0,    0,                                          \
                                          &CLASS::static_meta_class, offsetof(METHOD, NAME)}

// An entry of a feature or parameter array: the record RECORD seen through the five fields with
// which every meta record begins.
#define SCHEMA_FEATURE(RECORD) reinterpret_cast<const Meta_Feature*>(&(RECORD))

// Defines METHOD::static_meta_class, the record of the method NAME whose parameter records (with
// return_value last) are the array PARAMETERS and whose return type code is RETURN_TYPE.
#define SCHEMA_METHOD(METHOD, NAME, PARAMETERS, RETURN_TYPE)                                      \
  const Meta_Method METHOD::static_meta_class = {0,          CIMPLE_FLAG_METHOD,                  \
                                                 #NAME,      nullptr,                             \
                                                 0,          PARAMETERS,                          \
                                                 std::size(PARAMETERS), sizeof(METHOD),           \
                                                 RETURN_TYPE}

// Entries of a class's feature list (a SCHEMA_FEATURES_ macro of the class headers) as elements of
// its feature array: the record of the property NAME that CLASS declares, _CLASS_NAME, or of the
// method NAME that CLASS declares, CLASS_NAME_method::static_meta_class.
#define SCHEMA_PROPERTY_FEATURE(CLASS, NAME) SCHEMA_FEATURE(_##CLASS##_##NAME),
#define SCHEMA_METHOD_FEATURE(CLASS, NAME) \
  SCHEMA_FEATURE(CLASS##_##NAME##_method::static_meta_class),

// The same entries as elements of the local flags of the class Schema_class that SCHEMA_CLASS
// defines: 1 where CLASS is that class.
#define SCHEMA_LOCAL(CLASS, NAME) {std::is_same<CLASS, Schema_class>::value},

// Expands the feature list LIST with the arguments that follow it: the classes for the features
// that LIST leaves to its caller, then the entry macros for properties and for methods.
#define SCHEMA_LIST(LIST, ...) LIST(__VA_ARGS__)

// Defines CLASS::static_meta_class with class flags FLAGS, the superclass's record SUPER_CLASS
// (or nullptr) and KEY_COUNT key properties, in the module's repository. The rest names the
// class's feature list: its header's SCHEMA_FEATURES_CLASS macro, followed by the class whose
// record that macro is to hold for each feature that a subclass may override (CLASS itself where
// it declares or overrides the feature). The feature array and the local flags, 1 where the list
// names CLASS as the declaring class, are both made from that list. Use once in a source.
#define SCHEMA_CLASS(CLASS, FLAGS, SUPER_CLASS, KEY_COUNT, ...)                                  \
  namespace {                                                                                   \
  using Schema_class = CLASS;                                                                   \
  const Meta_Feature* const features[] = {                                                      \
      SCHEMA_LIST(__VA_ARGS__, SCHEMA_PROPERTY_FEATURE, SCHEMA_METHOD_FEATURE)};                \
  const Meta_Feature_Local locals[] = {SCHEMA_LIST(__VA_ARGS__, SCHEMA_LOCAL, SCHEMA_LOCAL)};   \
  }                                                                                             \
  const Meta_Class CLASS::static_meta_class = {0,           static_cast<uint32>(FLAGS),           \
                                               #CLASS,      nullptr,                              \
                                               0,           features,                             \
                                               std::size(features), sizeof(CLASS),                \
                                               locals,      SUPER_CLASS,                          \
                                               KEY_COUNT,                                         \
                                               &__meta_repository_463A59317CDA18208F9CA0350015C070}
