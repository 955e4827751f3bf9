/*
 * Builds the text of a MOF class declaration by walking a class's meta records and appending to a
 * string. The entry point writes the class qualifiers and the header, then one line per chosen
 * feature. Each line joins the qualifiers read from the feature's flags with a declaration shaped
 * by its kind: property, reference or method. The helpers keep no state and only read the records,
 * so the kind tests must come before the casts that depend on them.
 */
#include "mof/class_mof.h"

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "mof/literals.h"

namespace mof {

using cimple::Meta_Class;
using cimple::Meta_Feature;
using cimple::Meta_Method;
using cimple::Meta_Property;
using cimple::Meta_Reference;

namespace {

const char kIndent[] = "    ";

// What a feature record is, tested as the runtime tests it: method flag first, then property,
// then reference. Our runtime's features.h says the same, but this file builds against any
// runtime's <cimple/cimple.h>, and that header is our stand-in's own.
bool isMethod(const Meta_Feature* feature) { return (feature->flags & CIMPLE_FLAG_METHOD) != 0; }
bool isProperty(const Meta_Feature* feature) {
  return !isMethod(feature) && (feature->flags & CIMPLE_FLAG_PROPERTY) != 0;
}
// The negated tests make the three kinds exclusive: a record flagged as both property and
// reference counts as a property.
bool isReference(const Meta_Feature* feature) {
  return !isMethod(feature) && !isProperty(feature) &&
         (feature->flags & CIMPLE_FLAG_REFERENCE) != 0;
}

// The cast is unchecked, so the caller must already know the kind of the record.
const Meta_Property* asProperty(const Meta_Feature* feature) {
  return reinterpret_cast<const Meta_Property*>(feature);
}
const Meta_Reference* asReference(const Meta_Feature* feature) {
  return reinterpret_cast<const Meta_Reference*>(feature);
}

void addQualifier(std::vector<std::string>& list, std::uint32_t flags, std::uint32_t bit,
                  const char* name) {
  if (flags & bit) list.push_back(name);
}

// The trailing space lets the caller append the declaration directly: Key and Required give "[Key,
// Required] ", while an empty list gives an empty string and no brackets.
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
  // An embedded reference is declared as a plain string, so its class name would be lost unless
  // the qualifier carried it. Other features have no class record to name and get the bare
  // qualifier.
  if ((f & CIMPLE_FLAG_EMBEDDED_INSTANCE) && isReference(feature)) {
    list.push_back(std::string("EmbeddedInstance(\"") + asReference(feature)->meta_class->name +
                   "\")");
  } else {
    addQualifier(list, f, CIMPLE_FLAG_EMBEDDED_INSTANCE, "EmbeddedInstance");
  }
  return qualifierList(list);
}

// T must match the type code, because the cell is untyped memory. std::to_string promotes the
// 8-bit types to int, so a uint8 of 65 prints as "65" and not as a letter.
template <class T>
std::string number(const void* cell) {
  return std::to_string(*static_cast<const T*>(cell));
}

std::string char16Number(const void* cell) {
  return std::to_string(static_cast<const cimple::char16*>(cell)->code());
}

// Reads exactly one value through the property's untyped pointer, so the caller must first rule
// out a null pointer and an array.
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
    case cimple::CHAR16: return char16Number(cell);
    // The cell holds a pointer to the characters, not the characters themselves, hence the extra
    // dereference.
    case cimple::STRING:
    case cimple::DATETIME: return mofString(*static_cast<const char* const*>(cell));
    default: return "NULL";
  }
}

// "uint16 Name[]" or "CIM_Job REF Name", as a property or parameter is declared.
std::string declaration(const Meta_Feature* feature) {
  // References must be handled first, since whatever gets past this branch is cast to a property.
  if (isReference(feature)) {
    if (feature->flags & CIMPLE_FLAG_EMBEDDED_INSTANCE)
      return std::string("string ") + feature->name;
    return std::string(asReference(feature)->meta_class->name) + " REF " + feature->name;
  }
  const Meta_Property* property = asProperty(feature);
  std::string text = std::string(typeName(property->type)) + " " + feature->name;
  // The subscript encodes the array form: -1 gives "Name[]", 8 gives "Name[8]", and 0 is a scalar
  // with no brackets.
  if (property->subscript < 0) text += "[]";
  if (property->subscript > 0) text += "[" + std::to_string(property->subscript) + "]";
  return text;
}

std::string methodDeclaration(const Meta_Method* method) {
  std::string text = std::string(typeName(static_cast<std::uint16_t>(method->return_type))) + " " +
                     method->name + "(";
  const char* separator = "";
  for (std::size_t i = 0; i < method->num_meta_features; ++i) {
    const Meta_Feature* parameter = method->meta_features[i];
    // The return value sits among the parameters but is already shown as the type before the
    // method name. Skipping it before the separator is set avoids a stray comma when it comes
    // first.
    if (std::strcmp(parameter->name, "return_value") == 0) continue;
    text += separator + featureQualifiers(parameter, false) + declaration(parameter);
    separator = ", ";
  }
  return text + ")";
}

// True when `feature` replaces a feature of the same name in the superclass.
bool overridesInherited(const Meta_Class* meta_class, const Meta_Feature* feature) {
  const Meta_Class* super = meta_class->super_meta_class;
  if (!super) return false;
  // CIM names ignore case, so the comparison does too. Only the direct superclass's own feature
  // table is searched.
  for (std::size_t i = 0; i < super->num_meta_features; ++i)
    if (strcasecmp(super->meta_features[i]->name, feature->name) == 0) return true;
  return false;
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
    // The list ends in a space, which becomes a line break here: "[Abstract] " puts "[Abstract]"
    // on its own line above the class.
    out.back() = '\n';
  }
  out += std::string("class ") + meta_class->name;
  if (meta_class->super_meta_class) out += std::string(" : ") + meta_class->super_meta_class->name;
  out += "\n{\n";
  for (std::size_t i = 0; i < meta_class->num_meta_features; ++i) {
    const Meta_Feature* feature = meta_class->meta_features[i];
    // The locals table runs parallel to the feature table, by index. Without one, every feature
    // counts as declared here.
    bool local = !meta_class->locals || meta_class->locals[i].local;
    if (!local && !inherited) continue;
    // A feature printed only because inherited ones were requested gets no Override, as this class
    // does not redefine it.
    bool overrides = local && overridesInherited(meta_class, feature);
    out += kIndent;
    if (isMethod(feature)) {
      out += featureQualifiers(feature, overrides) +
             methodDeclaration(reinterpret_cast<const Meta_Method*>(feature));
    } else {
      out += featureQualifiers(feature, overrides) + declaration(feature);
      // Methods never reach this test, and references and arrays get no default. A null value
      // pointer means there is none to print.
      if (isProperty(feature) && asProperty(feature)->value && asProperty(feature)->subscript == 0)
        out += " = " + defaultMof(asProperty(feature));
    }
    out += ";\n";
  }
  return out + "};\n";
}

}  // namespace mof
