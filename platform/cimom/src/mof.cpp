#include "cimom/mof.h"

#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include "cimom/values.h"
#include "cimple/features.h"

namespace cimom {

using cimple::Meta_Class;
using cimple::Meta_Feature;
using cimple::Meta_Method;
using cimple::Meta_Property;
using cimple::Meta_Reference;

namespace {

const char kIndent[] = "    ";

void addQualifier(std::vector<std::string>& list, std::uint32_t flags, std::uint32_t bit,
                  const char* name) {
  if (flags & bit) list.push_back(name);
}

std::string qualifierList(const std::vector<std::string>& list) {
  if (list.empty()) return "";
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + list[i];
  return text + "] ";
}

// The qualifiers of a feature, from its flags, with Override when it overrides an inherited one.
std::string featureQualifiers(const Meta_Feature* feature, bool overrides) {
  std::vector<std::string> list;
  if (overrides) list.push_back(std::string("Override(\"") + feature->name + "\")");
  const std::uint32_t f = feature->flags;
  addQualifier(list, f, CIMPLE_FLAG_KEY, "Key");
  addQualifier(list, f, CIMPLE_FLAG_REQUIRED, "Required");
  addQualifier(list, f, CIMPLE_FLAG_WRITE, "Write");
  addQualifier(list, f, CIMPLE_FLAG_IN, "In");
  addQualifier(list, f, CIMPLE_FLAG_OUT, "Out");
  addQualifier(list, f, CIMPLE_FLAG_GAUGE, "Gauge");
  addQualifier(list, f, CIMPLE_FLAG_EXPERIMENTAL, "Experimental");
  if ((f & CIMPLE_FLAG_EMBEDDED_INSTANCE) && cimple::is_reference(feature)) {
    const Meta_Reference* reference = reinterpret_cast<const Meta_Reference*>(feature);
    list.push_back(std::string("EmbeddedInstance(\"") + reference->meta_class->name + "\")");
  } else {
    addQualifier(list, f, CIMPLE_FLAG_EMBEDDED_INSTANCE, "EmbeddedInstance");
  }
  return qualifierList(list);
}

template <class T>
std::string number(const void* cell) {
  return std::to_string(*static_cast<const T*>(cell));
}

std::string defaultMof(const Meta_Property* property) {
  const void* cell = property->value;
  switch (property->type) {
    case cimple::BOOLEAN: return *static_cast<const bool*>(cell) ? "true" : "false";
    case cimple::UINT8: return number<cimple::uint8>(cell);
    case cimple::SINT8: return number<cimple::sint8>(cell);
    case cimple::UINT16: return number<cimple::uint16>(cell);
    case cimple::SINT16: return number<cimple::sint16>(cell);
    case cimple::UINT32: return number<cimple::uint32>(cell);
    case cimple::SINT32: return number<cimple::sint32>(cell);
    case cimple::UINT64: return number<cimple::uint64>(cell);
    case cimple::SINT64: return number<cimple::sint64>(cell);
    case cimple::REAL32: return std::to_string(*static_cast<const float*>(cell));
    case cimple::REAL64: return std::to_string(*static_cast<const double*>(cell));
    case cimple::CHAR16: return number<cimple::char16>(cell);
    case cimple::STRING:
    case cimple::DATETIME: return mofString(*static_cast<const char* const*>(cell));
    default: return "NULL";
  }
}

// "uint16 Name[]" or "CIM_Job REF Name", as a property or parameter is declared.
std::string declaration(const Meta_Feature* feature) {
  if (cimple::is_reference(feature)) {
    const Meta_Reference* reference = reinterpret_cast<const Meta_Reference*>(feature);
    if (feature->flags & CIMPLE_FLAG_EMBEDDED_INSTANCE)
      return std::string("string ") + feature->name;
    return std::string(reference->meta_class->name) + " REF " + feature->name;
  }
  const Meta_Property* property = reinterpret_cast<const Meta_Property*>(feature);
  std::string text = std::string(typeName(property->type)) + " " + feature->name;
  if (property->subscript < 0) text += "[]";
  if (property->subscript > 0) text += "[" + std::to_string(property->subscript) + "]";
  return text;
}

bool isReturnValue(const Meta_Feature* feature) {
  return std::strcmp(feature->name, "return_value") == 0;
}

std::string methodDeclaration(const Meta_Method* method) {
  std::string text = std::string(typeName(static_cast<std::uint16_t>(method->return_type))) + " " +
                     method->name + "(";
  const char* separator = "";
  for (std::size_t i = 0; i < method->num_meta_features; ++i) {
    const Meta_Feature* parameter = method->meta_features[i];
    if (isReturnValue(parameter)) continue;
    text += separator + featureQualifiers(parameter, false) + declaration(parameter);
    separator = ", ";
  }
  return text + ")";
}

// True when `feature` replaces a feature of the same name in the superclass.
bool overridesInherited(const Meta_Class* meta_class, const Meta_Feature* feature) {
  const Meta_Class* super = meta_class->super_meta_class;
  if (!super) return false;
  for (std::size_t i = 0; i < super->num_meta_features; ++i)
    if (strcasecmp(super->meta_features[i]->name, feature->name) == 0) return true;
  return false;
}

const Meta_Property* asProperty(const Meta_Feature* feature) {
  return reinterpret_cast<const Meta_Property*>(feature);
}

void appendMembersMof(std::string& out, const cimple::Instance* instance, const std::string& indent);

// "Name = value;" for a property or reference that is not null; nothing otherwise.
void appendMemberMof(std::string& out, const cimple::Instance* instance,
                     const Meta_Feature* feature, const std::string& indent) {
  const void* member = cimple::member_of(instance, feature);
  if (cimple::is_reference(feature)) {
    const cimple::Instance* referenced = *static_cast<const cimple::Instance* const*>(member);
    if (!referenced) return;
    if (feature->flags & CIMPLE_FLAG_EMBEDDED_INSTANCE) {
      out += indent + feature->name + " = instance of " + referenced->meta_class->name + "\n" +
             indent + "{\n";
      appendMembersMof(out, referenced, indent + kIndent);
      out += indent + "};\n";
    } else {
      out += indent + feature->name + " = " + mofString(objectPath(referenced)) + ";\n";
    }
  } else if (cimple::is_property(feature) && !isNull(asProperty(feature), member)) {
    out += indent + feature->name + " = " + mofValue(asProperty(feature), member) + ";\n";
  }
}

void appendMembersMof(std::string& out, const cimple::Instance* instance, const std::string& indent) {
  cimple::Feature_List features = cimple::features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i)
    appendMemberMof(out, instance, features.items[i], indent);
}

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

bool isOutput(const Meta_Feature* feature) {
  return isReturnValue(feature) || (feature->flags & CIMPLE_FLAG_OUT);
}

}  // namespace

std::string classMof(const Meta_Class* meta_class, bool inherited) {
  std::vector<std::string> qualifiers;
  addQualifier(qualifiers, meta_class->flags, CIMPLE_FLAG_ABSTRACT, "Abstract");
  addQualifier(qualifiers, meta_class->flags, CIMPLE_FLAG_INDICATION, "Indication");
  addQualifier(qualifiers, meta_class->flags, CIMPLE_FLAG_EXPERIMENTAL, "Experimental");
  std::string out;
  if (!qualifiers.empty()) {
    out = qualifierList(qualifiers);
    out.back() = '\n';
  }
  out += std::string("class ") + meta_class->name;
  if (meta_class->super_meta_class) out += std::string(" : ") + meta_class->super_meta_class->name;
  out += "\n{\n";
  for (std::size_t i = 0; i < meta_class->num_meta_features; ++i) {
    const Meta_Feature* feature = meta_class->meta_features[i];
    bool local = !meta_class->locals || meta_class->locals[i].local;
    if (!local && !inherited) continue;
    bool overrides = local && overridesInherited(meta_class, feature);
    out += kIndent;
    if (cimple::is_method(feature)) {
      out += featureQualifiers(feature, overrides) +
             methodDeclaration(reinterpret_cast<const Meta_Method*>(feature));
    } else {
      out += featureQualifiers(feature, overrides) + declaration(feature);
      if (cimple::is_property(feature) && asProperty(feature)->value &&
          asProperty(feature)->subscript == 0)
        out += " = " + defaultMof(asProperty(feature));
    }
    out += ";\n";
  }
  return out + "};\n";
}

std::string instanceMof(const cimple::Instance* instance) {
  std::string out = std::string("instance of ") + instance->meta_class->name + "\n{\n";
  appendMembersMof(out, instance, kIndent);
  return out + "};\n";
}

std::string outputMof(const cimple::Instance* method_record) {
  std::string out;
  cimple::Feature_List features = cimple::features_of(method_record);
  for (std::size_t i = 0; i < features.count; ++i)
    if (isReturnValue(features.items[i])) appendMemberMof(out, method_record, features.items[i], "");
  for (std::size_t i = 0; i < features.count; ++i)
    if (!isReturnValue(features.items[i]) && isOutput(features.items[i]))
      appendMemberMof(out, method_record, features.items[i], "");
  return out;
}

std::string instanceJson(const cimple::Instance* instance) {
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
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < features.count; ++i) {
      const Meta_Feature* feature = features.items[i];
      if (isReturnValue(feature) != (pass == 0) || !isOutput(feature)) continue;
      out += separator + jsonString(feature->name) + ": " + memberJson(method_record, feature);
      separator = ", ";
    }
  }
  return out + "}";
}

}  // namespace cimom
