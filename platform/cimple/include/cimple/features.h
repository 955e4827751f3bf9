// Reaching the members of an instance or method record through its meta records, whatever their
// types. Used by the runtime itself and by object managers that print or fill instances.
#pragma once

#include <strings.h>

#include <cstddef>
#include <type_traits>

#include "cimple/cimple.h"

namespace cimple {

// The feature records of a class or of a method (parameters, then return_value).
struct Feature_List {
  const Meta_Feature* const* items;
  std::size_t count;
};

// The features of the class or method that `instance`'s header names.
inline Feature_List features_of(const Instance* instance) {
  const Meta_Class* meta = instance->meta_class;
  if (meta->flags & CIMPLE_FLAG_METHOD) {
    const Meta_Method* method = reinterpret_cast<const Meta_Method*>(meta);
    return {method->meta_features, method->num_meta_features};
  }
  return {meta->meta_features, meta->num_meta_features};
}

// True for a feature that is a method rather than a member of the instance.
inline bool is_method(const Meta_Feature* feature) {
  return (feature->flags & CIMPLE_FLAG_METHOD) != 0;
}

// True for a feature whose member is a Property (a Meta_Property). The property flag is tested
// first: a record that carries it is a property whatever else it carries.
inline bool is_property(const Meta_Feature* feature) {
  return !is_method(feature) && (feature->flags & CIMPLE_FLAG_PROPERTY) != 0;
}

// True for a feature whose member is a pointer to another instance (a Meta_Reference).
inline bool is_reference(const Meta_Feature* feature) {
  return !is_method(feature) && !is_property(feature) &&
         (feature->flags & CIMPLE_FLAG_REFERENCE) != 0;
}

// True for a key property.
inline bool is_key(const Meta_Feature* feature) {
  return is_property(feature) && (feature->flags & CIMPLE_FLAG_KEY) != 0;
}

// The method of the class whose name equals `name` regardless of ASCII letter case, or null.
inline const Meta_Method* find_method(const Meta_Class* meta_class, const char* name) {
  for (std::size_t i = 0; i < meta_class->num_meta_features; ++i) {
    const Meta_Feature* feature = meta_class->meta_features[i];
    if (is_method(feature) && strcasecmp(feature->name, name) == 0)
      return reinterpret_cast<const Meta_Method*>(feature);
  }
  return nullptr;
}

// The address of the member that `feature` (a property or a reference) places in `instance`.
inline void* member_of(Instance* instance, const Meta_Feature* feature) {
  std::size_t offset = is_reference(feature)
                           ? reinterpret_cast<const Meta_Reference*>(feature)->offset
                           : reinterpret_cast<const Meta_Property*>(feature)->offset;
  return reinterpret_cast<char*>(instance) + offset;
}
inline const void* member_of(const Instance* instance, const Meta_Feature* feature) {
  return member_of(const_cast<Instance*>(instance), feature);
}

// True for the array types of Property<Array<T>> members.
template <class T>
struct is_array : std::false_type {};
template <class T>
struct is_array<Array<T>> : std::true_type {};

// Calls `f(Property<V>&)` for the member at `member`, with V the value type that the type code and
// subscript of `property` give (Array<T> for an array). Returns false, calling nothing, for an
// unknown type code.
template <class F>
bool visit_property(const Meta_Property* property, void* member, F&& f) {
  bool array = property->subscript != 0;
  // T is a type, which cannot stand in parentheses.
  // NOLINTBEGIN(bugprone-macro-parentheses)
#define CIMPLE_VISIT_CASE(CODE, T)                  \
  case CODE:                                        \
    if (array)                                      \
      f(*static_cast<Property<Array<T>>*>(member)); \
    else                                            \
      f(*static_cast<Property<T>*>(member));        \
    return true;
  // NOLINTEND(bugprone-macro-parentheses)
  switch (property->type) {
    CIMPLE_VISIT_CASE(BOOLEAN, boolean)
    CIMPLE_VISIT_CASE(UINT8, uint8)
    CIMPLE_VISIT_CASE(SINT8, sint8)
    CIMPLE_VISIT_CASE(UINT16, uint16)
    CIMPLE_VISIT_CASE(SINT16, sint16)
    CIMPLE_VISIT_CASE(UINT32, uint32)
    CIMPLE_VISIT_CASE(SINT32, sint32)
    CIMPLE_VISIT_CASE(UINT64, uint64)
    CIMPLE_VISIT_CASE(SINT64, sint64)
    CIMPLE_VISIT_CASE(REAL32, real32)
    CIMPLE_VISIT_CASE(REAL64, real64)
    CIMPLE_VISIT_CASE(CHAR16, char16)
    CIMPLE_VISIT_CASE(STRING, String)
    CIMPLE_VISIT_CASE(DATETIME, Datetime)
    default: return false;
  }
#undef CIMPLE_VISIT_CASE
}

// The same for a member of a constant instance: `f` receives a const Property<V>&.
template <class F>
bool visit_property(const Meta_Property* property, const void* member, F&& f) {
  return visit_property(property, const_cast<void*>(member),
                        [&f](auto& p) { f(static_cast<const std::decay_t<decltype(p)>&>(p)); });
}

}  // namespace cimple
