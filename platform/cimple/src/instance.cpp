#include "cimple/instance.h"

#include <cstdlib>
#include <new>

#include "cimple/features.h"

namespace cimple {

namespace {

const std::uint32_t kInstanceMagic = 0x43494d49;  // "CIMI"

// Sets a freshly constructed scalar property to the default in `cell`.
template <class T>
void set_default(Property<T>& property, const void* cell) {
  if constexpr (std::is_same<T, String>::value) {
    property.set(String(*static_cast<const char* const*>(cell)));
  } else if constexpr (std::is_same<T, Datetime>::value) {
    Datetime value;
    if (value.set(*static_cast<const char* const*>(cell))) property.set(value);
  } else {
    property.set(*static_cast<const T*>(cell));
  }
}

// Constructs every member of `instance` that `features` place, null or at its default.
void construct_members(Instance* instance, Feature_List features, bool defaults) {
  for (std::size_t i = 0; i < features.count; ++i) {
    const Meta_Feature* feature = features.items[i];
    if (is_reference(feature)) {
      *static_cast<Instance**>(member_of(instance, feature)) = nullptr;
    } else if (is_property(feature)) {
      const Meta_Property* property = reinterpret_cast<const Meta_Property*>(feature);
      visit_property(property, member_of(instance, feature), [&](auto& member) {
        typedef std::decay_t<decltype(member)> P;
        P* made = new (&member) P();
        if constexpr (!is_array<decltype(made->value)>::value) {
          if (defaults && property->default_value) set_default(*made, property->default_value);
        }
      });
    }
  }
}

Instance* allocate(const Meta_Class* header_meta, std::size_t size) {
  if (size < sizeof(Instance)) size = sizeof(Instance);
  void* memory = std::calloc(1, size);
  if (!memory) return nullptr;
  Instance* instance = static_cast<Instance*>(memory);
  instance->magic = kInstanceMagic;
  instance->refs = 1;
  instance->meta_class = header_meta;
  return instance;
}

}  // namespace

Instance* create(const Meta_Class* meta_class, bool defaults) {
  if (!meta_class) return nullptr;
  Instance* instance = allocate(meta_class, meta_class->instance_size);
  if (instance) construct_members(instance, features_of(instance), defaults);
  return instance;
}

Instance* create(const Meta_Method* meta_method) {
  if (!meta_method) return nullptr;
  Instance* instance =
      allocate(reinterpret_cast<const Meta_Class*>(meta_method), meta_method->size);
  if (instance) construct_members(instance, features_of(instance), false);
  return instance;
}

void destroy(Instance* instance) {
  if (!instance) return;
  Feature_List features = features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i) {
    const Meta_Feature* feature = features.items[i];
    if (is_reference(feature)) {
      Instance*& referenced = *static_cast<Instance**>(member_of(instance, feature));
      destroy(referenced);
      referenced = nullptr;
    } else if (is_property(feature)) {
      visit_property(reinterpret_cast<const Meta_Property*>(feature), member_of(instance, feature),
                     [](auto& member) {
                       typedef std::decay_t<decltype(member)> P;
                       member.~P();
                     });
    }
  }
  instance->magic = 0;
  std::free(instance);
}

}  // namespace cimple
