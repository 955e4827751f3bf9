#include "zyph/password_util.h"

#include <gtest/gtest.h>

namespace {

using ZYPH::PasswordUtil;

// "f" is 01100110: its first six bits give 25 ("Z"), the other two padded with zeros give 32
// ("g"), and "==" fills the group.
TEST(PasswordUtilTest, Base64RoundTrip) {
  struct Case {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foobar", "Zm9vYmFy"},
      {std::string("\0a\0", 3), "AGEA"},
      {"\xff\xfe\xfd", "//79"},
      {"\xfb\xef", "++8="},
  };
  for (const Case& c : cases) {
    std::string encoded = "earlier";
    ASSERT_TRUE(PasswordUtil::Encode(c.text, "base64", encoded));
    EXPECT_EQ(c.encoded, encoded);
    std::string decoded = "earlier";
    EXPECT_TRUE(PasswordUtil::Decode("base64", encoded, decoded)) << encoded;
    EXPECT_EQ(c.text, decoded) << encoded;
  }
}

TEST(PasswordUtilTest, LongTextsStayOnOneLine) {
  std::string bytes;
  for (int i = 0; i < 4000; ++i) bytes += static_cast<char>(i % 256);
  for (std::size_t size : {100u, 1000u, 4000u}) {
    const std::string text = bytes.substr(0, size);
    std::string encoded;
    ASSERT_TRUE(PasswordUtil::Encode(text, "base64", encoded));
    // Rounds up to whole groups of three bytes: 100 bytes make 34 groups, so 136 characters.
    EXPECT_EQ((size + 2) / 3 * 4, encoded.size());
    EXPECT_EQ(std::string::npos, encoded.find('\n'));
    std::string decoded;
    EXPECT_TRUE(PasswordUtil::Decode("base64", encoded, decoded));
    EXPECT_EQ(text, decoded);
  }
}

TEST(PasswordUtilTest, InvalidBase64IsRefused) {
  const std::string texts[] = {
      // Not whole groups of four.
      "Zg",
      "Zg=",
      "Zm9",
      // Padding misplaced or in excess.
      "Z===",
      "====",
      "Zg==Zg==",
      "=Zm9",
      "Zg=a",
      // Line ends, even trailing ones.
      "Zm9v\n",
      "Zg==\n",
      "Zm9v\r\n",
      "Zm9v\n\n",
      // Outside the alphabet.
      "Zm 9v",
      " Zm9v",
      "Zm9v!",
      "Zm-v",
      "Zm_v",
      // Unused bits set.
      "Zh==",
      "Zm9=",
      // A zero byte.
      std::string("Zm9v\0AAA", 8),
  };
  for (const std::string& text : texts) {
    std::string out = "earlier";
    EXPECT_FALSE(PasswordUtil::Decode("base64", text, out)) << text;
    EXPECT_EQ("", out) << text;
  }
}

TEST(PasswordUtilTest, EncodingNames) {
  std::string out = "untouched";
  EXPECT_FALSE(PasswordUtil::Encode("secret", "plaintext", out));
  EXPECT_FALSE(PasswordUtil::Encode("secret", "BASE64", out));
  EXPECT_FALSE(PasswordUtil::Decode("BASE64", "c2VjcmV0", out));
  EXPECT_FALSE(PasswordUtil::Decode("Plaintext", "secret", out));
  EXPECT_FALSE(PasswordUtil::Decode("", "secret", out));
  // One check covers all five calls, because the name is compared, case included, before the
  // output is touched.
  EXPECT_EQ("untouched", out);

  EXPECT_TRUE(PasswordUtil::Decode("plaintext", "not base64 ==", out));
  EXPECT_EQ("not base64 ==", out);
  EXPECT_TRUE(PasswordUtil::Decode("base64", "c2VjcmV0", out));
  EXPECT_EQ("secret", out);
}

}  // namespace
