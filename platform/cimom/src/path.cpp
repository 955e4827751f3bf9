/*
 * Splits instance paths such as Fan.Id="a",Slot=2 into a class name and key texts, and takes the
 * quotes off single values. Both entry points share readLiteral for quoted text, which decodes the
 * escapes and reports where the literal ends. The results are plain texts: types and key names are
 * not checked against a class here.
 */
#include "cimom/path.h"

#include <cctype>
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
    // A lone backslash at the end leaves the loop with i at the end, which is then reported as a
    // missing closing quote.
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
        // Takes up to four hex digits. The cast is needed because isxdigit is undefined for
        // negative char values.
        while (digits < 4 && i + digits < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + digits])))
          ++digits;
        // No digits give -1, which is refused. Both \x41 and \x0041 give "A", while \x4142 is
        // above 0xFF and fails.
        long code = digits ? std::strtol(text.substr(i, digits).c_str(), nullptr, 16) : -1;
        if (code < 0 || code > 0xFF) {
          error = "value " + text + " holds an escape \\" + escape + " that is not a byte";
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

}  // namespace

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

bool parseObjectPath(const std::string& path, std::string& class_name,
                     std::vector<NamedValue>& keys, std::string& error) {
  keys.clear();
  std::string::size_type dot = path.find('.');
  // Only the first dot separates, so later dots may occur in values. Without a dot, substr takes
  // the whole text as the class name.
  class_name = path.substr(0, dot);
  // Catches a path without a class: in Id="a.b" the first dot lies inside the value, and the text
  // before it holds "=" and a quote.
  if (class_name.empty() || class_name.find_first_of("=,\"") != std::string::npos) {
    error = "instance path " + path + " does not start with a class name";
    return false;
  }
  if (dot == std::string::npos) return true;
  std::string::size_type at = dot + 1;
  for (;;) {
    std::string::size_type equals = path.find('=', at);
    // Also catches a trailing comma, since no "=" follows it.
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
      // An unquoted value runs to the next comma or the end and may be empty; a value that
      // contains a comma has to be quoted.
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

}  // namespace cimom
