// Instance paths and values as people write them on a command line, read back into names and
// text values. Reports failure as false with a message for people.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cimom {

// A parameter or property given by name and text value, as on a command line.
typedef std::pair<std::string, std::string> NamedValue;

// A class or instance path read from text: the namespace it names (empty when none), the class
// name and the keys, their values unquoted (none for a class).
struct ObjectPath {
  std::string name_space;
  std::string class_name;
  std::vector<NamedValue> keys;
};

// The text of a value as written in a path or after Name=: a double-quoted MOF string literal
// (with the escapes that objectPath writes: \" \\ \n \r \t \b \f \xHHHH) stands for its text,
// anything else for itself. False, with `error` set, for a quoted value that is not exactly one
// whole literal or holds an escape it cannot stand for: a byte above 0xFF, or the zero byte,
// which a CIM string cannot carry.
bool unquoteValue(const std::string& text, std::string& value, std::string& error);

// Reads a path as objectPath writes it, CLASS.KEY=VALUE,KEY=VALUE (CLASS alone for a class
// or a class without keys), optionally after a namespace and a colon (root/cimv2:CLASS...), which
// may follow a host as CIM clients write one: http:// or https://, a user and password before
// an @, the host and its port, then a slash (http://user:pw@localhost:5988/root/cimv2:CLASS...;
// without a scheme only with a port, localhost:5988/root/cimv2:CLASS..., so that a namespace of
// several parts is never taken for a host). Scheme, user, password, host and port are checked
// for nothing and not kept. False, with `error` set, when the text is not such a path.
bool parseObjectPath(const std::string& text, ObjectPath& path, std::string& error);

// The namespace in which object managers register the module's classes: the only one served.
extern const char kServedNamespace[];

// True when `path` names no namespace, or kServedNamespace without regard to letter case.
bool inServedNamespace(const ObjectPath& path);

}  // namespace cimom
