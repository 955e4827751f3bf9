/*
 * Builds and tears down instances by walking the feature list of their meta record. Creation takes
 * one zeroed block, fills in the header and constructs the members in place; destruction walks the
 * same list, so both must see the same features. The caller owns what create returns and ends it
 * with destroy. A method record is laid out as an Instance too, with its Meta_Method stored in
 * meta_class.
 */
#include "cimple/Instance.h"

#include <cstdlib>
#include <new>

#include "cimple/features.h"

namespace cimple {

namespace {

const uint32 kInstanceMagic = 0x43494d49;  // "CIMI"

// How the members of a new instance start.
enum class Start { Zero, Null, Defaults };

// Sets a freshly constructed scalar property to the default in `cell`.
template <class T>
void set_default(Property<T>& property, const Meta_Value* value) {
  // What the cell holds depends on T: for strings and date-times it is a pointer to text,
  // otherwise the value itself.
  const void* cell = value;
  if constexpr (std::is_same<T, String>::value) {
    property.set(String(*static_cast<const char* const*>(cell)));
  } else if constexpr (std::is_same<T, Datetime>::value) {
    Datetime parsed;
    // Text that does not parse leaves the property null, as it was constructed.
    if (parsed.set(*static_cast<const char* const*>(cell))) property.set(parsed);
  } else {
    property.set(*static_cast<const T*>(cell));
  }
}

// Constructs every member of `instance` that `features` place.
void construct_members(Instance* instance, Feature_List features, Start start) {
  for (std::size_t i = 0; i < features.count; ++i) {
    const Meta_Feature* feature = features.items[i];
    if (is_property(feature)) {
      const Meta_Property* property = reinterpret_cast<const Meta_Property*>(feature);
      visit_property(property, member_of(instance, feature), [&](auto& member) {
        typedef std::decay_t<decltype(member)> P;
        P* made = new (&member) P();
        // A new property starts null, so only Zero has to clear the flag; Defaults leaves it for
        // set_default to clear.
        if (start == Start::Zero) made->null = 0;
        // Arrays skip their default, because set_default would read the cell as a whole Array
        // object.
        if constexpr (!is_array<decltype(made->value)>::value) {
          if (start == Start::Defaults && property->value) set_default(*made, property->value);
        }
      });
    } else if (is_reference(feature)) {
      *static_cast<Instance**>(member_of(instance, feature)) = nullptr;
    }
  }
}

Instance* allocate(const Meta_Class* header_meta, std::size_t size) {
  // The block must hold at least the header, whatever size the record states.
  if (size < sizeof(Instance)) size = sizeof(Instance);
  void* memory = std::calloc(1, size);
  if (!memory) return nullptr;
  Instance* instance = static_cast<Instance*>(memory);
  instance->__magic = kInstanceMagic;
  instance->__refs.n = 1;
  instance->meta_class = header_meta;
  // Zeroed memory is not a constructed String, so it is constructed here and destroyed by hand in
  // destroy.
  new (&instance->__name_space) String();
  return instance;
}

}  // namespace

Instance* create(const Meta_Class* meta_class, bool defaults) {
  if (!meta_class) return nullptr;
  Instance* instance = allocate(meta_class, meta_class->size);
  if (instance)
    construct_members(instance, features_of(instance), defaults ? Start::Defaults : Start::Zero);
  return instance;
}

Instance* create(const Meta_Method* meta_method) {
  if (!meta_method) return nullptr;
  Instance* instance =
      allocate(reinterpret_cast<const Meta_Class*>(meta_method), meta_method->size);
  if (instance) construct_members(instance, features_of(instance), Start::Null);
  return instance;
}

// Only the null flags change: the values stay in the members, and references are left alone.
void nullify_properties(Instance* instance) {
  if (!instance) return;
  Feature_List features = features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i) {
    const Meta_Feature* feature = features.items[i];
    if (!is_property(feature)) continue;
    visit_property(reinterpret_cast<const Meta_Property*>(feature), member_of(instance, feature),
                   [](auto& member) { member.null = 1; });
  }
}

void destroy(Instance* instance) {
  if (!instance) return;
  Feature_List features = features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i) {
    const Meta_Feature* feature = features.items[i];
    if (is_property(feature)) {
      visit_property(reinterpret_cast<const Meta_Property*>(feature), member_of(instance, feature),
                     [](auto& member) {
                       typedef std::decay_t<decltype(member)> P;
                       member.~P();
                     });
    } else if (is_reference(feature)) {
      Instance*& referenced = *static_cast<Instance**>(member_of(instance, feature));
      // The record owns what it refers to, so an instance may hang from one reference at most; a
      // second one would destroy it twice.
      destroy(referenced);
      referenced = nullptr;
    }
  }
  instance->__name_space.~String();
  instance->__magic = 0;
  std::free(instance);
}

}  // namespace cimple
