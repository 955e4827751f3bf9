// The four factory functions, with the runtime's adapter replaced by one that records its
// arguments and hands out nothing (see fake_adapter.cpp and this test's LD_LIBRARY_PATH).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>
#include <vector>

#include "fake_adapter.h"
#include "module_harness.h"

namespace {

typedef void* (*Factory)(void* broker, void* context, void* status);

TEST(Factories, HandTheAdapterTheirProvidersRegistrationBlockAndLetter) {
  module_testing::Module module;
  void* adapter = dlopen("libcimplecmpiadap.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(adapter, nullptr) << "the module did not load the recording adapter";
  typedef const std::vector<FakeAdapterCall>* (*Calls)();
  Calls calls = reinterpret_cast<Calls>(dlsym(adapter, "fake_adapter_calls"));
  ASSERT_NE(calls, nullptr) << "the real adapter was loaded instead of the recording one";

  struct Case {
    const char* factory;
    const char* provider;
    int letter;
  } cases[] = {
      {"ZYPH_ComputerSystem_Provider_Create_InstanceMI", "ZYPH_ComputerSystem_Provider", 'I'},
      {"ZYPH_ComputerSystem_Provider_Create_MethodMI", "ZYPH_ComputerSystem_Provider", 'M'},
      {"ZYPH_OperatingSystem_Provider_Create_InstanceMI", "ZYPH_OperatingSystem_Provider", 'I'},
      {"ZYPH_OperatingSystem_Provider_Create_MethodMI", "ZYPH_OperatingSystem_Provider", 'M'},
  };
  void* broker = reinterpret_cast<void*>(0x1000);
  void* context = reinterpret_cast<void*>(0x2000);
  unsigned char status[64];
  std::memset(status, 0xA5, sizeof status);
  unsigned char untouched[64];
  std::memcpy(untouched, status, sizeof status);

  void* blockOf[2] = {nullptr, nullptr};
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      Factory factory = reinterpret_cast<Factory>(module.symbol(c.factory));
      ASSERT_NE(factory, nullptr) << c.factory;
      std::size_t before = calls()->size();
      EXPECT_EQ(factory(broker, context, status), nullptr)
          << c.factory << ": an adapter that stores nothing gives null";
      ASSERT_EQ(calls()->size(), before + 1) << c.factory;
      const FakeAdapterCall& call = calls()->back();
      EXPECT_EQ(call.kind, 'C');
      EXPECT_EQ(call.registration, static_cast<const void*>(module.registration(c.provider)))
          << c.factory;
      EXPECT_STREQ(call.provider_name, c.provider);
      EXPECT_EQ(call.interface_kind, c.letter) << c.factory;
      EXPECT_EQ(call.broker, broker);
      EXPECT_EQ(call.context, context);
      EXPECT_NE(call.mi, nullptr);
      EXPECT_EQ(call.mi_on_entry, nullptr) << "the interface pointer starts null";

      // One block per provider, the same on every call and for both interfaces.
      void*& block = blockOf[std::string(c.provider) == "ZYPH_OperatingSystem_Provider"];
      if (block == nullptr) block = call.state;
      EXPECT_EQ(call.state, block) << c.factory;
    }
  }
  EXPECT_NE(blockOf[0], blockOf[1]);
  EXPECT_EQ(std::memcmp(status, untouched, sizeof status), 0) << "the status is neither read nor written";
}

}  // namespace
