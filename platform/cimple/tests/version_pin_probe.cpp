// Loads a provider module in this process only and says whether it loaded. The runtime that the
// module gets is the libcimple.so that the loader finds first: a test chooses it with
// LD_LIBRARY_PATH. Usage: version_pin_probe MODULE.so
// Prints "loaded" (exit 0) or "refused: " and dlerror's text (exit 1).
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: version_pin_probe MODULE.so\n");
    return 2;
  }
  if (!dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) {
    std::printf("refused: %s\n", dlerror());
    return 1;
  }
  std::printf("loaded\n");
  return 0;
}
