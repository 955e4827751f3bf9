// The four factory functions, with the runtime's adapter replaced by one that records its
// arguments and hands out nothing, or an instance interface of its own (see fake_adapter.cpp and
// this test's LD_LIBRARY_PATH).
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "cmpi/cmpi.h"
#include "fake_adapter.h"
#include "module_harness.h"

namespace {

typedef void* (*Factory)(void* broker, void* context, void* status);
typedef const std::vector<FakeAdapterCall>* (*Calls)();

// The recording adapter that the module loaded, or null when the real one was loaded.
void* fakeAdapter() {
  void* adapter = dlopen("libcimplecmpiadap.so", RTLD_NOW | RTLD_NOLOAD);
  if (adapter && !dlsym(adapter, "fake_adapter_calls")) return nullptr;
  return adapter;
}

template <class F>
F fakeFunction(const char* name) {
  return reinterpret_cast<F>(dlsym(fakeAdapter(), name));
}

TEST(Factories, HandTheAdapterTheirProvidersRegistrationBlockAndLetter) {
  module_testing::Module module;
  ASSERT_NE(fakeAdapter(), nullptr) << "the module did not load the recording adapter";
  Calls calls = fakeFunction<Calls>("fake_adapter_calls");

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
  EXPECT_EQ(std::memcmp(status, untouched, sizeof status), 0)
      << "the status is neither read nor written";
}

// The adapter, having handed a refused modify on, frees the instance twice: each instance factory
// hands out the adapter's interface object with a table of the module's own, in which only
// modifyInstance differs, and that one answers "not supported" without entering the adapter.
TEST(Factories, AnswerModifyThemselvesAndKeepTheRestOfTheAdaptersInterface) {
  module_testing::Module module;
  ASSERT_NE(fakeAdapter(), nullptr) << "the module did not load the recording adapter";
  Calls calls = fakeFunction<Calls>("fake_adapter_calls");
  FakeAdapterHandOut handOut = fakeFunction<FakeAdapterHandOut>("fake_adapter_hand_out");
  FakeAdapterModifyCalls modifyCalls =
      fakeFunction<FakeAdapterModifyCalls>("fake_adapter_modify_calls");

  for (const char* name : {"ZYPH_ComputerSystem_Provider_Create_InstanceMI",
                           "ZYPH_OperatingSystem_Provider_Create_InstanceMI"}) {
    SCOPED_TRACE(name);
    Factory factory = reinterpret_cast<Factory>(module.symbol(name));
    ASSERT_NE(factory, nullptr);

    handOut(kCMPIVersion);
    // The adapter sets its own table again on every call: every call hands out the module's.
    CMPIInstanceMI* first = nullptr;
    for (int round = 0; round < 2; ++round) {
      CMPIInstanceMI* mi = static_cast<CMPIInstanceMI*>(factory(nullptr, nullptr, nullptr));
      ASSERT_NE(mi, nullptr);
      if (round == 0) first = mi;
      EXPECT_EQ(mi, first) << "one interface object per provider, on every call";
      void* block = calls()->back().state;
      const CMPIInstanceMIFT* own = static_cast<const CMPIInstanceMIFT*>(block);
      EXPECT_EQ(mi->hdl, block) << "the adapter's handle is kept";
      ASSERT_NE(mi->ft, own) << "round " << round;
      EXPECT_EQ(mi->ft->ftVersion, own->ftVersion);
      EXPECT_EQ(mi->ft->miVersion, own->miVersion);
      EXPECT_EQ(mi->ft->miName, own->miName);
      EXPECT_EQ(mi->ft->cleanup, own->cleanup);
      EXPECT_EQ(mi->ft->enumerateInstanceNames, own->enumerateInstanceNames);
      EXPECT_EQ(mi->ft->enumerateInstances, own->enumerateInstances);
      EXPECT_EQ(mi->ft->getInstance, own->getInstance);
      EXPECT_EQ(mi->ft->createInstance, own->createInstance);
      EXPECT_EQ(mi->ft->deleteInstance, own->deleteInstance);
      EXPECT_EQ(mi->ft->execQuery, own->execQuery);

      const int entered = modifyCalls();
      CMPIStatus status = mi->ft->modifyInstance(mi, nullptr, nullptr, nullptr, nullptr, nullptr);
      EXPECT_EQ(status.rc, CMPI_RC_ERR_NOT_SUPPORTED);
      EXPECT_EQ(status.msg, nullptr);
      EXPECT_EQ(modifyCalls(), entered) << "the adapter's own modifyInstance was entered";
    }

    // A table of an older version, which may end before modifyInstance, is left as it is.
    handOut(kCMPIVersion - 10);
    CMPIInstanceMI* mi = static_cast<CMPIInstanceMI*>(factory(nullptr, nullptr, nullptr));
    ASSERT_NE(mi, nullptr);
    EXPECT_EQ(mi->ft, static_cast<const CMPIInstanceMIFT*>(calls()->back().state));
  }
  handOut(0);
}

// The adapter resets its interface object to its own table on every factory call, and object
// managers make requests on one thread while calling a factory on another. No modify made then may
// reach the adapter's modifyInstance: the object handed out is one that the adapter never writes.
TEST(Factories, LeaveNoModifyAWayIntoTheAdapterWhileAnotherThreadCallsThem) {
  module_testing::Module module;
  ASSERT_NE(fakeAdapter(), nullptr) << "the module did not load the recording adapter";
  Calls calls = fakeFunction<Calls>("fake_adapter_calls");
  FakeAdapterHandOut handOut = fakeFunction<FakeAdapterHandOut>("fake_adapter_hand_out");
  FakeAdapterLinger linger = fakeFunction<FakeAdapterLinger>("fake_adapter_linger");
  FakeAdapterModifyCalls modifyCalls =
      fakeFunction<FakeAdapterModifyCalls>("fake_adapter_modify_calls");

  struct Provider {
    Factory factory;
    CMPIInstanceMI* mi;
    const void* block;
  } providers[2];
  const char* names[2] = {"ZYPH_ComputerSystem_Provider_Create_InstanceMI",
                          "ZYPH_OperatingSystem_Provider_Create_InstanceMI"};
  handOut(kCMPIVersion);
  for (int p = 0; p < 2; ++p) {
    providers[p].factory = reinterpret_cast<Factory>(module.symbol(names[p]));
    ASSERT_NE(providers[p].factory, nullptr) << names[p];
    providers[p].mi = static_cast<CMPIInstanceMI*>(providers[p].factory(nullptr, nullptr, nullptr));
    ASSERT_NE(providers[p].mi, nullptr) << names[p];
    providers[p].block = calls()->back().state;
  }
  linger(4);
  const int entered = modifyCalls();

  const int kFactoryThreads = 2;  // per provider
  const int kCallsPerThread = 2000;
  const int kModifyThreads = 2;  // per provider
  std::atomic<int> factoriesRunning{2 * kFactoryThreads};
  std::atomic<long> modifies{0};
  std::atomic<long> wrongAnswers{0};
  std::atomic<long> otherObjects{0};
  std::vector<std::thread> threads;
  for (const Provider& provider : providers) {
    for (int t = 0; t < kFactoryThreads; ++t) {
      threads.emplace_back([&] {
        for (int i = 0; i < kCallsPerThread; ++i) {
          CMPIInstanceMI* mi =
              static_cast<CMPIInstanceMI*>(provider.factory(nullptr, nullptr, nullptr));
          if (mi != provider.mi || mi->hdl != provider.block) ++otherObjects;
        }
        --factoriesRunning;
      });
    }
    for (int t = 0; t < kModifyThreads; ++t) {
      threads.emplace_back([&] {
        CMPIInstanceMI* mi = provider.mi;
        do {
          CMPIStatus status =
              mi->ft->modifyInstance(mi, nullptr, nullptr, nullptr, nullptr, nullptr);
          if (status.rc != CMPI_RC_ERR_NOT_SUPPORTED) ++wrongAnswers;
          ++modifies;
        } while (factoriesRunning.load() > 0);
      });
    }
  }
  for (std::thread& thread : threads) thread.join();
  linger(0);
  handOut(0);

  EXPECT_EQ(modifyCalls() - entered, 0) << "modifies that reached the adapter's modifyInstance";
  EXPECT_EQ(wrongAnswers.load(), 0) << "of " << modifies.load() << " modifies";
  EXPECT_EQ(otherObjects.load(), 0) << "factory calls that handed out another interface object";
}

}  // namespace
