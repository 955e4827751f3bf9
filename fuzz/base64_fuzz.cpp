// Password encoding: any bytes encode to one line of Base64 that decodes back to them; decoding
// accepts exactly the texts that encoding produces, and anything else gives false and nothing.
//
// Input: bytes, used both as a password to encode and as a text to decode.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "zyph/password_util.h"

using ZYPH::PasswordUtil;

namespace {

bool isBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/' || c == '=';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  std::string encoded;
  FUZZ_CHECK(PasswordUtil::Encode(bytes, "base64", encoded), "base64 encoding failed");
  FUZZ_CHECK(encoded.size() == (size + 2) / 3 * 4, "the encoding has the wrong length");
  for (char c : encoded) FUZZ_CHECK(isBase64Character(c), "the encoding leaves the alphabet");
  std::string decoded = "earlier";
  FUZZ_CHECK(PasswordUtil::Decode("base64", encoded, decoded), "an encoding does not decode");
  FUZZ_CHECK(decoded == bytes, "decoding does not give the encoded bytes back");

  // Taken as encoded text: valid exactly when it is what encoding its bytes gives.
  std::string out = "earlier";
  if (PasswordUtil::Decode("base64", bytes, out)) {
    std::string again;
    PasswordUtil::Encode(out, "base64", again);
    FUZZ_CHECK(again == bytes, "a text that is not canonical Base64 was decoded");
  } else {
    FUZZ_CHECK(out.empty(), "a refused text left output behind");
  }

  FUZZ_CHECK(PasswordUtil::Decode("plaintext", bytes, out) && out == bytes,
             "plaintext does not copy the text");
  return 0;
}
