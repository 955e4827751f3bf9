// main() of every host test: the tests run only inside the host sandbox, never on the real host.
#include <gtest/gtest.h>

#include <cstdio>

#include "testing.h"

int main(int argc, char** argv) {
  if (!zyph_testing::insideSandbox()) {
    std::fprintf(stderr, "SKIP: host tests run only inside the host sandbox (tests/sandbox/run)\n");
    return 77;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
