// How the object manager's operations report what went wrong: each returns false (or null) and
// fills an Error.
#pragma once

#include <string>

namespace cimom {

enum class ErrorKind {
  kNone,
  kLoad,         // the module does not load or lacks an entry point
  kUnknownName,  // no such class, method, property or parameter, or no provider for a class
  kBadValue,     // a value does not parse as its type, or is not allowed where it was given
  kRequest,      // the provider failed or refused the request
};

// What went wrong, as one line of text for people.
struct Error {
  ErrorKind kind = ErrorKind::kNone;
  std::string message;
};

// Sets `error` and returns false, for `return fail(error, ...)`.
inline bool fail(Error& error, ErrorKind kind, const std::string& message) {
  error.kind = kind;
  error.message = message;
  return false;
}

}  // namespace cimom
