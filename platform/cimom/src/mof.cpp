#include "cimom/mof.h"

#include <cstring>
#include <string>

#include "cimom/values.h"
#include "cimple/features.h"
#include "mof/literals.h"

namespace cimom {

using mof::jsonString;
using mof::mofString;

using cimple::Meta_Feature;
using cimple::Meta_Property;

namespace {

const char kIndent[] = "    ";

// Method records keep the return value among their features, and it is told apart by this name
// alone.
bool isReturnValue(const Meta_Feature* feature) {
  return std::strcmp(feature->name, "return_value") == 0;
}

// Holds only for a feature that is a property; callers rule out references first.
const Meta_Property* asProperty(const Meta_Feature* feature) {
  return reinterpret_cast<const Meta_Property*>(feature);
}

void appendMembersMof(std::string& out, const cimple::Instance* instance,
                      const std::string& indent);

// "Name = value;" for a property or reference that is not null; nothing otherwise.
void appendMemberMof(std::string& out, const cimple::Instance* instance,
                     const Meta_Feature* feature, const std::string& indent) {
  const void* member = cimple::member_of(instance, feature);
  if (cimple::is_reference(feature)) {
    // The member of a reference is itself a pointer to an instance, so the address is read once
    // more to reach it.
    const cimple::Instance* referenced = *static_cast<const cimple::Instance* const*>(member);
    if (!referenced) return;
    if (feature->flags & CIMPLE_FLAG_EMBEDDED_INSTANCE) {
      out += indent + feature->name + " = instance of " + referenced->meta_class->name + "\n" +
             indent + "{\n";
      // Each level adds four spaces, so members of an instance embedded in a top-level one start
      // at column eight.
      appendMembersMof(out, referenced, indent + kIndent);
      out += indent + "};\n";
    } else {
      out += indent + feature->name + " = " + mofString(objectPath(referenced)) + ";\n";
    }
  } else if (cimple::is_property(feature) && !isNull(asProperty(feature), member)) {
    // The null test above is what drops the line; mofValue alone would write "NULL".
    out += indent + feature->name + " = " + mofValue(asProperty(feature), member) + ";\n";
  }
}

void appendMembersMof(std::string& out, const cimple::Instance* instance,
                      const std::string& indent) {
  cimple::Feature_List features = cimple::features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i)
    appendMemberMof(out, instance, features.items[i], indent);
}

// Gives a value for every member, null included, so its callers can write the name first without
// checking.
std::string memberJson(const cimple::Instance* instance, const Meta_Feature* feature) {
  const void* member = cimple::member_of(instance, feature);
  if (cimple::is_reference(feature)) {
    const cimple::Instance* referenced = *static_cast<const cimple::Instance* const*>(member);
    if (!referenced) return "null";
    if (feature->flags & CIMPLE_FLAG_EMBEDDED_INSTANCE) return instanceJson(referenced);
    return jsonString(objectPath(referenced));
  }
  return jsonValue(asProperty(feature), member);
}

// In-parameters are left out unless they are flagged as out too. The return value counts whatever
// its flags say.
bool isOutput(const Meta_Feature* feature) {
  return isReturnValue(feature) || (feature->flags & CIMPLE_FLAG_OUT);
}

}  // namespace

std::string instanceMof(const cimple::Instance* instance) {
  std::string out =
      "// " + objectPath(instance) + "\ninstance of " + instance->meta_class->name + "\n{\n";
  appendMembersMof(out, instance, kIndent);
  return out + "};\n";
}

std::string outputMof(const cimple::Instance* method_record) {
  std::string out;
  cimple::Feature_List features = cimple::features_of(method_record);
  for (std::size_t i = 0; i < features.count; ++i)
    if (isReturnValue(features.items[i]))
      appendMemberMof(out, method_record, features.items[i], "");
  for (std::size_t i = 0; i < features.count; ++i)
    if (!isReturnValue(features.items[i]) && isOutput(features.items[i]))
      appendMemberMof(out, method_record, features.items[i], "");
  return out;
}

std::string instanceJson(const cimple::Instance* instance) {
  // The class name is always the first entry, so each member can start with a comma and no
  // separator has to be tracked.
  std::string out = "{\"__class\": " + jsonString(instance->meta_class->name);
  cimple::Feature_List features = cimple::features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i) {
    const Meta_Feature* feature = features.items[i];
    if (!cimple::is_property(feature) && !cimple::is_reference(feature)) continue;
    out += ", " + jsonString(feature->name) + ": " + memberJson(instance, feature);
  }
  return out + "}";
}

std::string outputJson(const cimple::Instance* method_record) {
  std::string out = "{";
  const char* separator = "";
  cimple::Feature_List features = cimple::features_of(method_record);
  // Pass 0 takes the return value and pass 1 the other outputs, the same order as in outputMof.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < features.count; ++i) {
      const Meta_Feature* feature = features.items[i];
      if (isReturnValue(feature) != (pass == 0) || !isOutput(feature)) continue;
      // The separator is empty until something has been written, because a null-free first entry
      // is not guaranteed to exist as it is in instanceJson.
      out += separator + jsonString(feature->name) + ": " + memberJson(method_record, feature);
      separator = ", ";
    }
  }
  return out + "}";
}

}  // namespace cimom
