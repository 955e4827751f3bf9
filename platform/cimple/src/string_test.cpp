// Strings: copies that own their text.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "cimple/Property.h"
#include "cimple/String.h"

namespace {

// Array allocations made by this program, the runtime library's included.
std::atomic<long> g_array_allocations{0};

}  // namespace

// Replaces the global array allocation for the whole program, so the tests can count the text
// copies a String makes. Zero bytes still ask malloc for one, since operator new[] must not return
// null.
void* operator new[](std::size_t size) {
  ++g_array_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both forms of delete must be replaced along with new[], because the memory comes from malloc and
// has to go back through free.
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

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

  // The next three assignments take the string's own text as their source, as a String, as a bare
  // pointer and through operator=. Each would lose the text if it were freed before it was copied.
  assigned.assign(assigned);
  assigned.assign(assigned.c_str());
  const String& same = assigned;
  assigned = same;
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

// Instances hold many empty strings: they must cost no allocation.
TEST(String, TheEmptyTextAllocatesNothing) {
  const long before = g_array_allocations;
  {
    String empty;
    String copy(empty);
    String assigned("");
    assigned = copy;
    // A length of 0 also gives the empty text, though the pointer is not null.
    String cut("abc", 0);
    EXPECT_STREQ(assigned.c_str(), "");
  }
  EXPECT_EQ(g_array_allocations - before, 0);
  // Shows that the counter does see a String's allocation; without this, the zero above would
  // prove nothing.
  String text("x");
  EXPECT_EQ(g_array_allocations - before, 1);
}

// A string set from a temporary takes its text instead of copying it.
TEST(String, AMoveTakesTheTextWithoutCopying) {
  String source("appliance");
  const char* text = source.c_str();
  const long before = g_array_allocations;
  String moved(static_cast<String&&>(source));
  EXPECT_EQ(moved.c_str(), text);
  EXPECT_STREQ(source.c_str(), "");

  String target("old");
  const long afterTarget = g_array_allocations;
  target = static_cast<String&&>(moved);
  EXPECT_EQ(target.c_str(), text);
  EXPECT_STREQ(moved.c_str(), "");
  // The detour through a reference makes this a move to itself without a compiler warning about
  // it.
  String& same = target;
  target = static_cast<String&&>(same);
  EXPECT_STREQ(target.c_str(), "appliance");

  cimple::Property<String> property;
  property.set(String("set"));
  EXPECT_STREQ(property.value.c_str(), "set");
  EXPECT_EQ(property.null, 0);
  // The single allocation is that of "old"; moving into `moved` added none.
  EXPECT_EQ(afterTarget - before, 1);
  // Here only the temporary "set" allocated, so both the move assignment and Property::set() took
  // over existing text.
  EXPECT_EQ(g_array_allocations - afterTarget, 1);
}

}  // namespace
