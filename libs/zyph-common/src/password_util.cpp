#include "zyph/password_util.h"

#include <openssl/bio.h>
#include <openssl/buffer.h>
#include <openssl/evp.h>

#include <climits>
#include <cstring>

namespace ZYPH {

namespace {

const char kBase64[] = "base64";
const char kPlainText[] = "plaintext";

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
  const char* found = c == '\0' ? nullptr : std::strchr(kAlphabet, c);
  return found == nullptr ? -1 : static_cast<int>(found - kAlphabet);
}

// The number of bytes that `text` encodes, or -1 when it is not canonical one-line Base64:
// whole groups of four alphabet characters, at most two "=" at the very end, and the unused
// bits before the padding zero.
long decodedLength(const std::string& text) {
  if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return -1;
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const std::size_t digits = text.size() - padding;
  for (std::size_t i = 0; i < digits; ++i) {
    if (sextet(text[i]) < 0) return -1;
  }
  if (padding > 0) {
    const int last = sextet(text[digits - 1]);
    const int unusedMask = padding == 1 ? 0x03 : 0x0f;
    if ((last & unusedMask) != 0) return -1;
  }
  return static_cast<long>(text.size() / 4 * 3 - padding);
}

// A one-line Base64 filter in front of `end` (a memory BIO), or null when either cannot be made;
// both are freed in that case. The caller frees the chain with BIO_free_all.
BIO* base64Chain(BIO* end) {
  BIO* base64 = BIO_new(BIO_f_base64());
  if (base64 == nullptr || end == nullptr) {
    BIO_free(base64);
    BIO_free(end);
    return nullptr;
  }
  BIO_set_flags(base64, BIO_FLAGS_BASE64_NO_NL);
  return BIO_push(base64, end);
}

}  // namespace

bool PasswordUtil::Encode(const std::string& text, const std::string& encoding, std::string& out) {
  if (encoding != kBase64) return false;
  BIO* sink = BIO_new(BIO_s_mem());
  BIO* chain = base64Chain(sink);
  if (chain == nullptr) return false;

  bool ok = true;
  std::size_t done = 0;
  while (ok && done < text.size()) {
    const std::size_t piece = text.size() - done < static_cast<std::size_t>(INT_MAX)
                                  ? text.size() - done
                                  : static_cast<std::size_t>(INT_MAX);
    const int n = BIO_write(chain, text.data() + done, static_cast<int>(piece));
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ok && BIO_flush(chain) == 1;

  BUF_MEM* buffer = nullptr;
  BIO_get_mem_ptr(sink, &buffer);
  if (ok && buffer != nullptr) {
    if (buffer->length > 0) {
      out.assign(buffer->data, buffer->length);
    } else {
      out.clear();
    }
  }
  BIO_free_all(chain);
  return ok && buffer != nullptr;
}

bool PasswordUtil::Decode(const std::string& encoding, const std::string& text, std::string& out) {
  if (encoding == kPlainText) {
    out = text;
    return true;
  }
  if (encoding != kBase64) return false;

  out.clear();
  const long expected = decodedLength(text);
  if (expected < 0) return false;
  if (expected == 0) return true;

  BIO* chain = base64Chain(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
  if (chain == nullptr) return false;

  char buffer[256];
  int n;
  while ((n = BIO_read(chain, buffer, sizeof buffer)) > 0)
    out.append(buffer, static_cast<std::size_t>(n));
  BIO_free_all(chain);

  if (out.size() != static_cast<std::size_t>(expected)) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace ZYPH
