/*
 * Converts between text and the typed members of CIM instances. visit_property picks the C++ type
 * of a property and passes the member to a generic lambda, which calls parseScalar or formatScalar
 * for a single value or for each array element. The MOF and JSON forms share one formatter and
 * differ by Style. objectPath builds on this to name an instance by its class and keys.
 */
#include "cimom/values.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <vector>

#include "cimple/features.h"
#include "mof/literals.h"

namespace cimom {

using cimple::Meta_Property;
using mof::jsonString;
using mof::mofString;
using mof::typeName;

namespace {

// Parses one element of type T; false when `text` does not spell a value of T.
template <class T>
bool parseScalar(const std::string& text, T& value) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  if constexpr (std::is_same<T, bool>::value) {
    // The comma operator stores the value and then returns true for "parsed"; for "false" the
    // stored value and the result differ.
    if (strcasecmp(text.c_str(), "true") == 0) return value = true, true;
    if (strcasecmp(text.c_str(), "false") == 0) return value = false, true;
    return false;
  } else if constexpr (std::is_same<T, cimple::String>::value) {
    value.assign(text.c_str());
    return true;
  } else if constexpr (std::is_same<T, cimple::Datetime>::value) {
    // Datetime decides itself whether the text is valid.
    return value.set(text.c_str());
  } else if constexpr (std::is_same<T, cimple::char16>::value) {
    // Accepts exactly one byte, so an empty text or a multi-byte character is refused.
    if (text.size() != 1) return false;
    value = static_cast<unsigned char>(text[0]);
    return true;
  } else if constexpr (std::is_floating_point<T>::value) {
    if (text.empty()) return false;
    auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end;
  } else {
    if (text.empty()) return false;
    // Success needs both tests: "12x" stops before the end, and 300 for an 8-bit type is out of
    // range. Leading spaces or a plus sign are refused too.
    auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end;
  }
}

// Splits at every comma, with no quoting or trimming: "1,,2" gives "1", "" and "2". Empty text
// means an empty list, not a list with one empty item.
std::vector<std::string> splitList(const std::string& text) {
  std::vector<std::string> items;
  if (text.empty()) return items;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type comma = text.find(',', start);
    // For the last item `comma` is npos and the count becomes huge; substr cuts it to what is
    // left.
    items.push_back(text.substr(start, comma - start));
    if (comma == std::string::npos) return items;
    start = comma + 1;
  }
}

enum class Style { kMof, kJson };

template <class T>
std::string formatScalar(const T& value, Style style) {
  if constexpr (std::is_same<T, bool>::value) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same<T, cimple::String>::value) {
    return style == Style::kMof ? mofString(value.c_str()) : jsonString(value.c_str());
  } else if constexpr (std::is_same<T, cimple::Datetime>::value) {
    return style == Style::kMof ? mofString(value.ascii()) : jsonString(value.ascii());
  } else if constexpr (std::is_floating_point<T>::value) {
    // Neither format has a literal for infinity or NaN, so they are written as null.
    if (!std::isfinite(value)) return style == Style::kMof ? "NULL" : "null";
    char text[64];
    // max_digits10 is enough for the text to read back as the same number; a double 0.1 prints as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.*g", std::numeric_limits<T>::max_digits10,
                  static_cast<double>(value));
    return text;
  } else if constexpr (std::is_same<T, cimple::char16>::value) {
    std::string one(1, static_cast<char>(value.code()));
    if (style == Style::kJson) return jsonString(one);
    // Inside single quotes the apostrophe is the delimiter and needs its own escape, which a
    // double-quoted string does not call for.
    if (one == "'") return "'\\''";
    std::string literal = mofString(one);
    // Reuses the string escapes: the outer double quotes are cut off and single quotes put in
    // their place.
    return "'" + literal.substr(1, literal.size() - 2) + "'";
  } else {
    return std::to_string(value);
  }
}

std::string formatValue(const Meta_Property* property, const void* member, Style style) {
  std::string text;
  cimple::visit_property(property, member, [&](const auto& p) {
    // Tested before the value is looked at, so a null array prints as NULL while an empty one
    // prints as {} or [].
    if (p.null) {
      text = style == Style::kMof ? "NULL" : "null";
      return;
    }
    typedef std::decay_t<decltype(p.value)> V;
    if constexpr (cimple::is_array<V>::value) {
      text = style == Style::kMof ? "{" : "[";
      for (std::size_t i = 0; i < p.value.size(); ++i) {
        if (i > 0) text += ", ";
        text += formatScalar(p.value[i], style);
      }
      text += style == Style::kMof ? "}" : "]";
    } else {
      text = formatScalar(p.value, style);
    }
  });
  return text;
}

}  // namespace

bool parseValue(const Meta_Property* property, const std::string& text, void* member,
                std::string& error) {
  // Kept apart from `known` so that a type visit_property cannot handle and a text that does not
  // fit get different messages.
  bool parsed = false;
  bool known = cimple::visit_property(property, member, [&](auto& p) {
    typedef std::decay_t<decltype(p.value)> V;
    if constexpr (cimple::is_array<V>::value) {
      // Elements gather in a local array that is set only when all have parsed. With "1,2,x" for a
      // number array the member keeps its former value.
      V items;
      for (const std::string& item : splitList(text)) {
        std::decay_t<decltype(items[0])> value{};
        if (!parseScalar(item, value)) return;
        items.append(value);
      }
      p.set(items);
    } else {
      V value{};
      if (!parseScalar(text, value)) return;
      p.set(value);
    }
    parsed = true;
  });
  if (!known) {
    error = std::string("the type of ") + property->name + " is unknown";
    return false;
  }
  if (!parsed) {
    error = "value \"" + text + "\" of " + property->name + " does not parse as " +
            typeName(property->type) + (property->subscript != 0 ? "[]" : "");
    return false;
  }
  return true;
}

bool isNull(const Meta_Property* property, const void* member) {
  // Starts as true, so a property whose type is not recognised counts as null and appendMemberMof
  // leaves it out.
  bool null = true;
  cimple::visit_property(property, member, [&](const auto& p) { null = p.null != 0; });
  return null;
}

std::string mofValue(const Meta_Property* property, const void* member) {
  return formatValue(property, member, Style::kMof);
}

std::string jsonValue(const Meta_Property* property, const void* member) {
  return formatValue(property, member, Style::kJson);
}

std::string objectPath(const cimple::Instance* instance) {
  std::vector<const cimple::Meta_Feature*> keys;
  cimple::Feature_List features = cimple::features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i) {
    const cimple::Meta_Feature* feature = features.items[i];
    if (cimple::is_key(feature)) keys.push_back(feature);
  }
  // Sorting by name, ignoring case, makes the path independent of the order in which the class
  // declares its keys: Slot and id come out as Fan.id="a",Slot=2.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const cimple::Meta_Feature* a, const cimple::Meta_Feature* b) {
                     return strcasecmp(a->name, b->name) < 0;
                   });
  std::string path = instance->meta_class->name;
  // The first key follows a dot and the others a comma, as parseObjectPath expects. Without keys
  // the path is just the class name.
  const char* separator = ".";
  for (const cimple::Meta_Feature* key : keys) {
    path += separator;
    path += key->name;
    path += "=";
    path += mofValue(reinterpret_cast<const Meta_Property*>(key), cimple::member_of(instance, key));
    separator = ",";
  }
  return path;
}

}  // namespace cimom
