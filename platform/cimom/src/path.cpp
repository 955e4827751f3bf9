#include "cimom/path.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>

namespace cimom {

namespace {

// Reads the literal that starts at text[*at] (a quote), leaving *at after its closing quote.
bool readLiteral(const std::string& text, std::string::size_type* at, std::string& value,
                 std::string& error) {
  value.clear();
  std::string::size_type i = *at + 1;
  while (i < text.size() && text[i] != '"') {
    char c = text[i++];
    if (c != '\\') {
      value += c;
      continue;
    }
    if (i == text.size()) break;
    char escape = text[i++];
    switch (escape) {
      case '"': value += '"'; break;
      case '\\': value += '\\'; break;
      case 'n': value += '\n'; break;
      case 'r': value += '\r'; break;
      case 't': value += '\t'; break;
      case 'b': value += '\b'; break;
      case 'f': value += '\f'; break;
      case 'x':
      case 'X': {
        std::string::size_type digits = 0;
        while (digits < 4 && i + digits < text.size() &&
               std::isxdigit(static_cast<unsigned char>(text[i + digits])))
          ++digits;
        long code = digits ? std::strtol(text.substr(i, digits).c_str(), nullptr, 16) : -1;
        if (code < 0 || code > 0xFF) {
          error = "value " + text + " holds an escape \\" + escape + " that is not a byte";
          return false;
        }
        if (code == 0) {
          // Strings travel as C strings: the value would end there.
          error = "value " + text + " holds the zero byte \\" + text.substr(i - 1, digits + 1) +
                  ", which a CIM string cannot carry";
          return false;
        }
        value += static_cast<char>(code);
        i += digits;
        break;
      }
      default:
        error = std::string("value ") + text + " holds an unknown escape \\" + escape;
        return false;
    }
  }
  if (i == text.size()) {
    error = "value " + text + " lacks its closing quote";
    return false;
  }
  *at = i + 1;
  return true;
}

// Splits CLASS.KEY=VALUE,KEY=VALUE (CLASS alone for a class) into the class name and its keys,
// their values unquoted.
bool parseBody(const std::string& path, std::string& class_name, std::vector<NamedValue>& keys,
               std::string& error) {
  keys.clear();
  std::string::size_type dot = path.find('.');
  class_name = path.substr(0, dot);
  if (class_name.empty() || class_name.find_first_of("=,\"") != std::string::npos) {
    error = "instance path " + path + " does not start with a class name";
    return false;
  }
  if (dot == std::string::npos) return true;
  std::string::size_type at = dot + 1;
  for (;;) {
    std::string::size_type equals = path.find('=', at);
    if (equals == std::string::npos || equals == at) {
      error = "instance path " + path + " has a key without a name or a value";
      return false;
    }
    std::string name = path.substr(at, equals - at);
    std::string value;
    at = equals + 1;
    if (at < path.size() && path[at] == '"') {
      if (!readLiteral(path, &at, value, error)) return false;
    } else {
      std::string::size_type comma = path.find(',', at);
      value = path.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      at = comma == std::string::npos ? path.size() : comma;
    }
    keys.emplace_back(name, value);
    if (at == path.size()) return true;
    if (path[at] != ',') {
      error = "instance path " + path + " goes on after the value of " + name;
      return false;
    }
    ++at;
  }
}

}  // namespace

const char kServedNamespace[] = "root/cimv2";

bool inServedNamespace(const ObjectPath& path) {
  return path.name_space.empty() || strcasecmp(path.name_space.c_str(), kServedNamespace) == 0;
}

bool unquoteValue(const std::string& text, std::string& value, std::string& error) {
  // Text without an opening quote is taken literally, so backslashes in it are kept as they are.
  if (text.empty() || text[0] != '"') {
    value = text;
    return true;
  }
  std::string::size_type end = 0;
  if (!readLiteral(text, &end, value, error)) return false;
  // Refuses text such as "a"b, where the literal ends before the text does.
  if (end != text.size()) {
    error = "value " + text + " goes on after its closing quote";
    return false;
  }
  return true;
}

bool parseObjectPath(const std::string& text, ObjectPath& path, std::string& error) {
  path = ObjectPath();
  std::string::size_type start = 0;
  bool url = false;
  std::string::size_type scheme_end = text.find("://");
  if (scheme_end != std::string::npos && scheme_end > 0 &&
      std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(scheme_end),
                  [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
    const std::string scheme = text.substr(0, scheme_end);
    if (strcasecmp(scheme.c_str(), "http") != 0 && strcasecmp(scheme.c_str(), "https") != 0) {
      error = "URL " + text + " has the scheme " + scheme + ", not http or https";
      return false;
    }
    // The host part ends at the first slash: a user or password holds none but percent-encoded.
    std::string::size_type slash = text.find('/', scheme_end + 3);
    if (slash == std::string::npos) {
      error = "URL " + text + " names no namespace and class after its host";
      return false;
    }
    start = slash + 1;
    url = true;
  }

  // A namespace ends at the last colon before the first key's value (a namespace, a class and a
  // key name hold none).
  std::string::size_type head_end = std::min(text.find_first_of("=\"", start), text.size());
  std::string::size_type colon = text.rfind(':', head_end == 0 ? 0 : head_end - 1);
  std::string body;
  if (colon != std::string::npos && colon >= start) {
    std::string name_space = text.substr(start, colon - start);
    // Without a scheme, a host is told from a namespace by its port or user: a namespace holds
    // neither a colon nor an @.
    std::string::size_type slash = name_space.find('/');
    if (!url && slash != std::string::npos && name_space.find_first_of(":@") < slash)
      name_space.erase(0, slash + 1);
    if (name_space.empty()) {
      error = "path " + text + " has an empty namespace before its class";
      return false;
    }
    path.name_space = name_space;
    body = text.substr(colon + 1);
    if (body.empty()) {
      error = "path " + text + " names no class after its namespace";
      return false;
    }
  } else if (url) {
    error = "URL " + text + " names no namespace and class after its host";
    return false;
  } else {
    body = text;
  }
  if (!parseBody(body, path.class_name, path.keys, error)) {
    // Name the whole text, not the part after the namespace.
    if (body != text) error += " (in " + text + ")";
    return false;
  }
  return true;
}

}  // namespace cimom
