// Loads a copy of the runtime library and then a provider module against it, in this process
// only, and says whether the module loaded. Usage: version_pin_probe RUNTIME.so MODULE.so
// Prints "loaded" (exit 0) or "refused: " and dlerror's text (exit 1); 2 when the runtime itself
// does not load.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: version_pin_probe RUNTIME.so MODULE.so\n");
    return 2;
  }
  // A module's need for libcimple.so is met by the copy already loaded under that name.
  if (!dlopen(argv[1], RTLD_NOW | RTLD_GLOBAL)) {
    std::printf("runtime refused: %s\n", dlerror());
    return 2;
  }
  if (!dlopen(argv[2], RTLD_NOW | RTLD_LOCAL)) {
    std::printf("refused: %s\n", dlerror());
    return 1;
  }
  std::printf("loaded\n");
  return 0;
}
