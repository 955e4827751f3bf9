// Passwords in their stored forms: "base64" and "plaintext".
// Failures: false, with nothing logged. PasswordUtil::Encode and Decode are the framework's
// published interface and keep their names and argument order.
#pragma once

#include <string>

namespace ZYPH {

// Turns a password into its stored form and back, by the name of the encoding: "base64"
// (standard alphabet with "=" padding, one line) or "plaintext"; the names are case-sensitive.
// Keeps no state; safe from any thread.
class PasswordUtil {
 public:
  // "base64": `out` becomes the one-line Base64 form of `text`; true. Other names: false, `out`
  // untouched.
  static bool Encode(const std::string& text, const std::string& encoding, std::string& out);
  // "base64": `out` becomes the decoded bytes; false with `out` empty when `text` is not what
  // Encode gives: whole groups of four alphabet characters, "=" only as the last one or two, the
  // unused bits zero, and nothing else, not even a line feed. The empty text decodes to nothing.
  // "plaintext": `out` becomes `text`. Other names: false, `out` untouched.
  static bool Decode(const std::string& encoding, const std::string& text, std::string& out);
};

}  // namespace ZYPH
