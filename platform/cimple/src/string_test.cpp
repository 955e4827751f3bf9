// Strings: copies that own their text.
#include <gtest/gtest.h>

#include "cimple/types.h"

namespace {

using cimple::String;

TEST(String, OwnsACopyOfItsText) {
  char text[] = "appliance";
  String s(text);
  text[0] = 'X';
  EXPECT_STREQ(s.c_str(), "appliance");
  EXPECT_EQ(s.size(), 9u);

  String copy(s);
  String assigned;
  assigned = s;
  s.assign("other");
  EXPECT_STREQ(copy.c_str(), "appliance");
  EXPECT_STREQ(assigned.c_str(), "appliance");
  EXPECT_TRUE(copy == assigned);
  EXPECT_TRUE(copy != s);

  assigned.assign(assigned);
  assigned.assign(assigned.c_str());
  EXPECT_STREQ(assigned.c_str(), "appliance");
}

TEST(String, EmptyAndNullTextsAreTheEmptyText) {
  EXPECT_STREQ(String().c_str(), "");
  EXPECT_STREQ(String(nullptr).c_str(), "");
  EXPECT_STREQ(String("abcdef", 3).c_str(), "abc");
  String s("x");
  s.assign(static_cast<const char*>(nullptr));
  EXPECT_STREQ(s.c_str(), "");
  EXPECT_EQ(s.size(), 0u);
}

}  // namespace
