// The cold-load benchmark's fresh process: loads the module as an object manager does, with
// none of the module's own libraries loaded before it, makes the operating-system provider, and
// enumerates twice. Writes the three times (dlopen, first and second enumeration, in
// nanoseconds) to the file descriptor given; exits 0, or 1 when anything fails.
//   cold_load_child MODULE FD
// Only the runtime's types come from its headers: its functions are looked up in the loaded
// module's libraries, so that this program itself loads nothing of them. The C++ library is
// loaded before the clock starts, as in an object manager written in C++.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cimple/cimple.h>

#include <cstdlib>
#include <cstring>

namespace {

typedef cimple::Instance* (*CreateFunction)(const cimple::Meta_Class*, bool);
typedef void (*DestroyFunction)(cimple::Instance*);

struct Delivery {
  DestroyFunction destroy;
  int instances;
};

bool deliver(cimple::Instance* instance, cimple::Enum_Instances_Status, void* data) {
  Delivery* delivery = static_cast<Delivery*>(data);
  if (instance != nullptr) {
    ++delivery->instances;
    delivery->destroy(instance);
  }
  return true;
}

long long nanosecondsSince(const timespec& start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000000000LL + (now.tv_nsec - start.tv_nsec);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 1;
  long long times[3] = {0, 0, 0};
  if (dlopen("libstdc++.so.6", RTLD_NOW | RTLD_GLOBAL) == nullptr) return 1;
  timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  times[0] = nanosecondsSince(start);
  if (module == nullptr) return 1;

  typedef cimple::Registration* (*ModuleEntry)();
  ModuleEntry entry = reinterpret_cast<ModuleEntry>(dlsym(module, "cimple_module"));
  CreateFunction create =
      reinterpret_cast<CreateFunction>(dlsym(module, "_ZN6cimple6createEPKNS_10Meta_ClassEb"));
  Delivery delivery = {
      reinterpret_cast<DestroyFunction>(dlsym(module, "_ZN6cimple7destroyEPNS_8InstanceE")), 0};
  if (entry == nullptr || create == nullptr || delivery.destroy == nullptr) return 1;
  const cimple::Registration* os = entry();
  while (os != nullptr && std::strcmp(os->provider_name, "ZYPH_OperatingSystem_Provider") != 0)
    os = os->next;
  if (os == nullptr) return 1;

  auto call = [os](int operation, void* a1, void* a2 = nullptr, void* a3 = nullptr,
                   void* a4 = nullptr) {
    return os->proc(os, operation, a1, a2, a3, a4, nullptr, nullptr, nullptr, nullptr) == 0;
  };
  void* provider = nullptr;
  auto enumerate = [&]() {
    cimple::Instance* model = create(os->meta_class, false);
    if (model == nullptr) return false;
    const bool done = call(cimple::OPERATION_ENUM_INSTANCES, provider, model,
                           reinterpret_cast<void*>(&deliver), &delivery);
    delivery.destroy(model);
    return done;
  };
  // The first enumeration's time includes making and loading the provider, as an object
  // manager's first request does.
  clock_gettime(CLOCK_MONOTONIC, &start);
  bool ok = call(cimple::OPERATION_CREATE_PROVIDER, &provider) &&
            call(cimple::OPERATION_LOAD, provider) && enumerate();
  times[1] = nanosecondsSince(start);
  clock_gettime(CLOCK_MONOTONIC, &start);
  ok = ok && enumerate();
  times[2] = nanosecondsSince(start);
  ok = ok && delivery.instances == 2;
  ok = ok && write(std::atoi(argv[2]), times, sizeof times) == static_cast<ssize_t>(sizeof times);
  return ok ? 0 : 1;
}
