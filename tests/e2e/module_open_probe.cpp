// Opens a provider module the way an object manager does, with nothing of the runtime loaded
// before it, and makes one enumeration of the operating system through its instance factory.
// Prints the file that each runtime library was loaded from, then "enumerated N" (exit 0); on a
// failure one line saying what failed (exit 1).
//   module_open_probe MODULE.so
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstring>

#include "cmpi/cmpi.h"

namespace {

int printRuntime(struct dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
  const char* name = info->dlpi_name;
  if (name && std::strstr(name, "libcimple")) std::printf("runtime: %s\n", name);
  return 0;
}

typedef void (*Destroy)(cimple::Instance* instance);
Destroy destroyInstance = nullptr;

void count(cimple::Instance* instance, void* data) {
  ++*static_cast<int*>(data);
  if (destroyInstance) destroyInstance(instance);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: module_open_probe MODULE.so\n");
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::printf("refused: %s\n", dlerror());
    return 1;
  }
  dl_iterate_phdr(printRuntime, nullptr);
  // Our runtime's destroy, found among the module's own libraries.
  destroyInstance = reinterpret_cast<Destroy>(dlsym(module, "_ZN6cimple7destroyEPNS_8InstanceE"));

  typedef void* (*Factory)(void* broker, void* context, void* status);
  Factory factory =
      reinterpret_cast<Factory>(dlsym(module, "ZYPH_OperatingSystem_Provider_Create_InstanceMI"));
  CMPIInstanceMI* mi =
      factory ? static_cast<CMPIInstanceMI*>(factory(nullptr, nullptr, nullptr)) : nullptr;
  if (!mi) {
    std::printf("no instance interface\n");
    return 1;
  }
  int instances = 0;
  CMPIStatus status = mi->ft->enumerateInstances(mi, nullptr, count, &instances);
  mi->ft->cleanup(mi, nullptr);
  if (status.rc != CMPI_RC_OK) {
    std::printf("enumeration failed with CIM status %d\n", status.rc);
    return 1;
  }
  std::printf("enumerated %d\n", instances);
  return 0;
}
