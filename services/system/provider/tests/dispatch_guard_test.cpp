// The guard around the dispatch, over a provider that fails on purpose: no exception leaves it,
// and each kind of request answers with the status that says it failed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "dispatch_guard.h"
#include "log_capture.h"

namespace {

using namespace cimple;

// A class without properties of its own: it supplies the static_meta_class whose address the
// registration in call() takes, and a type for the provider's signatures.
struct Thing : Instance {
  static const Meta_Class static_meta_class;
};
// clang-format off
const Meta_Class Thing::static_meta_class = {0, CIMPLE_FLAG_CLASS, "Thing", nullptr, 0, nullptr,
                                             0, sizeof(Thing), nullptr, nullptr, 0, nullptr};
// clang-format on

// Fails in every way a provider can.
struct ThrowingProvider {
  typedef Thing Class;
  Load_Status load() { throw std::runtime_error("no load"); }
  Unload_Status unload() { return UNLOAD_OK; }
  Get_Instance_Status get_instance(const Thing*, Thing*&) { throw std::runtime_error("no get"); }
  Enum_Instances_Status enum_instances(const Thing*, Enum_Instances_Handler<Thing>*) {
    throw std::runtime_error("no enumeration");
  }
  // An int is not a std::exception, so only a catch-all handler can stop this one, and there is no
  // what() text to log.
  Create_Instance_Status create_instance(Thing*) { throw 42; }
  // Returns normally, which lets a test see that a status given without an exception passes the
  // guard unchanged.
  Delete_Instance_Status delete_instance(const Thing*) { return DELETE_INSTANCE_UNSUPPORTED; }
  Modify_Instance_Status modify_instance(const Thing*, const Thing*) {
    return MODIFY_INSTANCE_UNSUPPORTED;
  }
};
int throwingMethod(ThrowingProvider*, const void*, void*) { throw std::runtime_error("no method"); }

// Runs one operation through the guard. The registration is static and so built once, while each
// call gets a fresh provider; arg1 to arg3 follow the provider in the argument list and the
// remaining four stay null.
int call(int operation, void* arg1 = nullptr, void* arg2 = nullptr, void* arg3 = nullptr) {
  static Registration* head = nullptr;
  static Registration registration("Test_Module", "Thing_Provider", nullptr,
                                   &Thing::static_meta_class, head);
  ThrowingProvider provider;
  return guardedDispatch<ThrowingProvider, throwingMethod>(
      &registration, operation, &provider, arg1, arg2, arg3, nullptr, nullptr, nullptr, nullptr);
}

// record() ignores its client pointer and collects here instead, so a test has to clear this
// before it enumerates.
std::vector<int> g_statuses;
bool record(Instance*, Enum_Instances_Status status, void*) {
  g_statuses.push_back(status);
  return true;
}

TEST(DispatchGuard, AMethodThatThrowsFailsWithoutBeingAnUnknownMethod) {
  zyph_testing::LogCapture log;
  EXPECT_EQ(call(10), INVOKE_METHOD_FAILED);
  EXPECT_NE(log.text().find("[ERROR] Exception in provider operation 10: no method. "
                            "provider=Thing_Provider"),
            std::string::npos)
      << log.text();
}

TEST(DispatchGuard, AnEnumerationThatThrowsIsClosedOnceAndFails) {
  zyph_testing::LogCapture log;
  g_statuses.clear();
  EXPECT_EQ(call(6, nullptr, reinterpret_cast<void*>(&record)), ENUM_INSTANCES_FAILED);
  // The provider throws before it calls the handler, so the single status comes from the guard;
  // closing twice would leave two elements.
  EXPECT_EQ(g_statuses, std::vector<int>{ENUM_INSTANCES_FAILED});
}

TEST(DispatchGuard, OtherRequestsThatThrowAnswerMinusOne) {
  zyph_testing::LogCapture log;
  EXPECT_EQ(call(3), -1);  // load
  EXPECT_EQ(call(7), -1);  // create, with a throw of no exception class
  EXPECT_NE(log.text().find("[ERROR] Unknown exception in provider operation 7"),
            std::string::npos);
  EXPECT_EQ(call(8), DELETE_INSTANCE_UNSUPPORTED);
}

}  // namespace
