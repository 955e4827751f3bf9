// Instance paths and values as people write them on a command line, read back into names and
// text values. Reports failure as false with a message for people.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cimom {

// A parameter or property given by name and text value, as on a command line.
typedef std::pair<std::string, std::string> NamedValue;

// The text of a value as written in a path or after Name=: a double-quoted MOF string literal
// (with the escapes that objectPath writes: \" \\ \n \r \t \b \f \xHHHH) stands for its text,
// anything else for itself. False, with `error` set, for a quoted value that is not exactly one
// whole literal or holds an escape it cannot stand for.
bool unquoteValue(const std::string& text, std::string& value, std::string& error);

// Splits an instance path as objectPath writes it, CLASS.KEY=VALUE,KEY=VALUE (CLASS alone for a
// class without keys), into the class name and its keys, their values unquoted. False, with
// `error` set, when the text is not such a path.
bool parseObjectPath(const std::string& path, std::string& class_name,
                     std::vector<NamedValue>& keys, std::string& error);

}  // namespace cimom
