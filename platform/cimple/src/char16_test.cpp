#include <gtest/gtest.h>

#include <type_traits>

#include "cimple/cimple.h"

namespace {

using cimple::char16;

// The runtime's char16 is a class: two bytes, made from a uint16, and never taken for a number.
static_assert(sizeof(char16) == 2, "char16 is one UCS-2 code unit");
static_assert(std::is_constructible<char16, cimple::uint16>::value, "made from a uint16");
static_assert(!std::is_convertible<char16, int>::value, "no conversion to an integer");
static_assert(!std::is_convertible<char16, unsigned>::value, "no conversion to an integer");
static_assert(std::is_trivially_copyable<char16>::value, "copied with the instance it lives in");

TEST(Char16, ReadsAssignsAndComparesByCode) {
  char16 c(0x41);
  EXPECT_EQ(c.code(), 0x41);
  c = 0x263A;
  EXPECT_EQ(c.code(), 0x263A);
  EXPECT_EQ(char16(), char16(0));
  EXPECT_TRUE(char16(1) < char16(2) && char16(2) <= char16(2) && char16(3) > char16(2) &&
              char16(3) >= char16(3) && char16(1) != char16(2));
}

}  // namespace
