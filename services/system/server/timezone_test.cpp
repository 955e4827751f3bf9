/*
 * Checks that quote adds double quotes even around empty text, and that dequote strips one
 * enclosing pair and otherwise returns the text unchanged.
 */
#include "timezone.h"

#include <gtest/gtest.h>

TEST(QuoteTest, WrapsInDoubleQuotes) {
  EXPECT_EQ(quote("Europe/Berlin"), "\"Europe/Berlin\"");
  EXPECT_EQ(quote(""), "\"\"");
  EXPECT_EQ(dequote(quote("UTC")), "UTC");
}

TEST(DequoteTest, RemovesOnlyAPairOfDoubleQuotes) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"\"UTC\"", "UTC"},
      {"UTC", "UTC"},
      {"\"", "\""},  // a lone quote is not a pair
      {"\"\"", ""},
      {"\"UTC", "\"UTC"},
      {"UTC\"", "UTC\""},
      {"'UTC'", "'UTC'"},  // single quotes stay
      {"\"\"UTC\"\"", "\"UTC\""},
      {"", ""},
  };
  // The input is streamed because every row shares this one line, so a failure must show which
  // text broke.
  for (const Case& c : cases) EXPECT_EQ(dequote(c.text), c.expected) << c.text;
}
