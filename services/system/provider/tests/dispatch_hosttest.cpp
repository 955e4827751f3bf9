// The module's registrations and dispatch, reached through the loaded library as the runtime
// reaches them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "CIM_ComputerSystem.h"
#include "CIM_EnabledLogicalElement.h"
#include "CIM_OperatingSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "module_harness.h"
#include "testing.h"

using module_testing::Module;
using module_testing::Provider;

namespace {

const char kOS[] = "ZYPH_OperatingSystem_Provider";
const char kCS[] = "ZYPH_ComputerSystem_Provider";

// The function-local static is built on the first call and then shared by all tests in this
// process, so they work on the same registrations.
Module& module() {
  static Module loaded;
  return loaded;
}

// Holds one line of arguments for each run of the sandbox's shutdown command. Lines pile up across
// runs, so a test unlinks the file before it counts on the contents.
std::string shutdownLog() {
  return zyph_testing::readFile(std::getenv("ZYPH_SANDBOX_SHUTDOWN_LOG"));
}

TEST(Registration, ListsBothProvidersOperatingSystemFirst) {
  typedef cimple::Registration* (*Entry)();
  Entry entry = reinterpret_cast<Entry>(module().symbol("cimple_module"));
  // Asking twice must give the same list head: the entry point hands out the existing list and
  // does not register again.
  ASSERT_EQ(entry(), entry());

  const cimple::Registration* first = module().head();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->next, nullptr);
  EXPECT_EQ(first->next->next, nullptr);
  EXPECT_STREQ(first->provider_name, kOS);
  EXPECT_STREQ(first->next->provider_name, kCS);
  // Compares the two pointers, not the text: both registrations share one module name string. The
  // text itself is checked on the next line.
  EXPECT_EQ(first->module_name, first->next->module_name);
  EXPECT_STREQ(first->module_name, "ZYPH_System_Module");
  EXPECT_STREQ(first->meta_class->name, "ZYPH_OperatingSystem");
  EXPECT_STREQ(first->next->meta_class->name, "ZYPH_ComputerSystem");
}

TEST(Registration, FactoriesAreExportedAndHandBackAnInterface) {
  typedef void* (*Factory)(const void*, const void*, void*);
  for (const char* name : {"ZYPH_ComputerSystem_Provider_Create_InstanceMI",
                           "ZYPH_ComputerSystem_Provider_Create_MethodMI",
                           "ZYPH_OperatingSystem_Provider_Create_InstanceMI",
                           "ZYPH_OperatingSystem_Provider_Create_MethodMI"}) {
    Factory factory = reinterpret_cast<Factory>(module().symbol(name));
    ASSERT_NE(factory, nullptr) << name;
    // Broker, context and status are all null here, and the factory still has to return an
    // interface.
    EXPECT_NE(factory(nullptr, nullptr, nullptr), nullptr) << name;
  }
  // Helpers of the common library stay hidden inside the module.
  EXPECT_EQ(module().symbol(
                "_ZN4ZYPH4Util5matchERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES8_"),
            nullptr);
}

TEST(Dispatch, MetaCodesAndCodesItDoesNotHandle) {
  for (const char* name : {kOS, kCS}) {
    const cimple::Registration* r = module().registration(name);
    const cimple::Meta_Class* meta = nullptr;
    // The meta codes are asked of the registration's proc directly, with no provider object: code
    // 0 stores the class through its first argument, and code 13 below does the same for the
    // repository.
    EXPECT_EQ(r->proc(r, 0, &meta, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(meta, r->meta_class);
    const cimple::Meta_Repository* repository = nullptr;
    EXPECT_EQ(
        r->proc(r, 13, &repository, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        0);
    EXPECT_NE(repository, nullptr);
    EXPECT_EQ(repository, r->meta_class->meta_repository);
    EXPECT_EQ(r->proc(r, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              0);

    Provider provider(r);
    // 11, 12 and 14 are the neighbours of the handled code 13, while -1 and 1000 lie far outside
    // the codes in use. All get -1, the value the guard also gives for a load or create that
    // throws.
    for (int code : {11, 12, 14, -1, 1000})
      EXPECT_EQ(provider.call(code), -1) << name << " " << code;
  }
}

TEST(Dispatch, InstanceChangesAndGetAreRefused) {
  for (const char* name : {kOS, kCS}) {
    Provider provider(module().registration(name));
    cimple::Instance* keys = cimple::create(module().registration(name)->meta_class, false);
    // A marker that is only compared, never dereferenced. If a refused get wrote to its
    // out-argument, even a null, the comparison below would show it.
    cimple::Instance* untouched = reinterpret_cast<cimple::Instance*>(0x1234);
    cimple::Instance* out = untouched;
    // Each kind of request has its own number for a refusal: 61 for get, 81 for create, 91 for
    // delete and 101 for modify. They are written as literals, so renumbering the enumerations
    // fails here.
    EXPECT_EQ(provider.call(5, keys, &out), 61) << name;
    EXPECT_EQ(out, untouched);
    EXPECT_EQ(provider.call(7, keys), 81) << name;
    EXPECT_EQ(provider.call(8, keys), 91) << name;
    EXPECT_EQ(provider.call(9, keys, keys), 101) << name;
    cimple::destroy(keys);
  }
}

TEST(Dispatch, EnumerationDeliversOneInstanceThenCloses) {
  for (const char* name : {kOS, kCS}) {
    Provider provider(module().registration(name));
    Provider::Enumeration result;
    provider.enumerate(result);
    EXPECT_EQ(result.result, 0) << name;
    // Stops the test on any other count, since the next check reads element 0.
    ASSERT_EQ(result.instances.size(), 1u) << name;
    EXPECT_EQ(result.instances[0]->meta_class, module().registration(name)->meta_class);
    // Two statuses for one instance: the first came with the instance, the second with the call
    // that closes the enumeration.
    EXPECT_EQ(result.statuses, (std::vector<int>{0, 0})) << name;
    EXPECT_TRUE(result.closed);
  }
}

TEST(Dispatch, AnEnumerationCutShortByAnExceptionIsClosedAndFails) {
  Provider provider(module().registration(kOS));
  Provider::Enumeration result;
  // Makes the harness's callback throw when the instance arrives, so the exception starts outside
  // the module and passes through the provider's enumeration before the guard catches it.
  result.throwOnInstance = true;
  // The module logs through its own, hidden copy of the logging facility, to standard error.
  testing::internal::CaptureStderr();
  provider.enumerate(result);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(result.result, cimple::ENUM_INSTANCES_FAILED);
  EXPECT_TRUE(result.closed);
  // Only the last status is fixed, because the closing call is the one that has to carry the
  // failure.
  EXPECT_EQ(result.statuses.back(), cimple::ENUM_INSTANCES_FAILED);
  EXPECT_NE(log.find("[ERROR] Exception in provider operation 6: callback refuses the instance"),
            std::string::npos)
      << log;
}

TEST(Dispatch, MethodNamesMatchInAnyLetterCase) {
  Provider provider(module().registration(kOS));
  unlink(std::getenv("ZYPH_SANDBOX_SHUTDOWN_LOG"));
  for (const char* name : {"Reboot", "reboot", "REBOOT"}) {
    // The record is always made under the declared name; only the name given to invoke changes its
    // letter case.
    cimple::Instance* record = provider.newRecord("Reboot");
    // This 0 says that the dispatch found and ran the method. The method's own result is the
    // return_value in the record, checked separately below.
    EXPECT_EQ(provider.invoke(record, name), 0) << name;
    auto* reboot = reinterpret_cast<cimple::CIM_OperatingSystem_Reboot_method*>(record);
    EXPECT_EQ(reboot->return_value.null, 0);
    EXPECT_EQ(reboot->return_value.value, 0u);
    cimple::destroy(record);
  }
  // One line for each of the three spellings, so each call ran the command exactly once.
  EXPECT_EQ(shutdownLog(), "-r -t 5 now\n-r -t 5 now\n-r -t 5 now\n");
}

// A name that the provider does not have is answered as not supported, since the runtime would
// take any other status of a method for success.
TEST(Dispatch, UnknownMethodNamesCallNothing) {
  Provider os(module().registration(kOS));
  Provider cs(module().registration(kCS));
  cimple::Instance* powerState = cs.newRecord("SetPowerState");
  EXPECT_EQ(os.invoke(powerState, "SetPowerState"), 131);
  // Begins with the name of a real method: a comparison that stopped at the end of "Reboot" would
  // restart the machine here.
  EXPECT_EQ(os.invoke(powerState, "Rebooted"), 131);
  // Still null after both calls, so neither of them stored a result.
  EXPECT_EQ(reinterpret_cast<cimple::CIM_ComputerSystem_SetPowerState_method*>(powerState)
                ->return_value.null,
            1);
  cimple::destroy(powerState);

  cimple::Instance* reboot = os.newRecord("Reboot");
  EXPECT_EQ(cs.invoke(reboot, "Reboot"), 131);
  cimple::destroy(reboot);
}

TEST(Dispatch, UnsupportedMethodsLeaveTheirParameters) {
  Provider os(module().registration(kOS));
  Provider cs(module().registration(kCS));
  for (Provider* provider : {&os, &cs}) {
    cimple::Instance* record = provider->newRecord("RequestStateChange");
    auto* m =
        reinterpret_cast<cimple::CIM_EnabledLogicalElement_RequestStateChange_method*>(record);
    // A value set beforehand, so that the check after the call can tell an untouched parameter
    // from one that was reset.
    m->RequestedState.set(3);
    // The provider answers a method it does not support with 131, the same status as a name it
    // does not have.
    EXPECT_EQ(provider->invoke(record, "requeststatechange"), 131);
    EXPECT_EQ(m->RequestedState.value, 3);
    EXPECT_EQ(m->Job, nullptr);
    EXPECT_EQ(m->return_value.null, 1);
    cimple::destroy(record);
  }
  cimple::Instance* power = cs.newRecord("SetPowerState");
  EXPECT_EQ(cs.invoke(power, "SetPowerState"), 131);
  EXPECT_EQ(
      reinterpret_cast<cimple::CIM_ComputerSystem_SetPowerState_method*>(power)->return_value.null,
      1);
  cimple::destroy(power);

  cimple::Instance* ovf = os.newRecord("GetOVFEnvContent");
  auto* content = reinterpret_cast<cimple::ZYPH_OperatingSystem_GetOVFEnvContent_method*>(ovf);
  content->Content.set("kept");
  EXPECT_EQ(os.invoke(ovf, "GetOVFEnvContent"), 131);
  EXPECT_STREQ(content->Content.value.c_str(), "kept");
  EXPECT_EQ(content->return_value.null, 1);
  cimple::destroy(ovf);
}

// A SetTimeZone request without its parameter is told apart from one that names the empty zone;
// neither sets anything.
TEST(Dispatch, SetTimeZoneWithoutItsParameterIsRefusedAsMissing) {
  Provider os(module().registration(kOS));
  const std::string missing =
      "[ERROR] SetTimezone: The TimeZone parameter is missing, Cannot set the timezone.\n";
  const std::string empty =
      "[ERROR] SetTimezone: Unrecognizable Timezone Format, Cannot set the timezone. The name is "
      "empty.\n";
  // The second case pairs a usable zone name with a set null flag and still expects the "missing"
  // message: the flag decides, not the text. The third is the reverse, an empty text that counts
  // as given. The messages are held by reference to the two strings above.
  struct Case {
    const char* value;
    bool null;
    const std::string& message;
  } cases[] = {{"", true, missing}, {"Etc/UTC", true, missing}, {"", false, empty}};
  for (const Case& c : cases) {
    cimple::Instance* record = os.newRecord("SetTimeZone");
    auto* m = reinterpret_cast<cimple::ZYPH_OperatingSystem_SetTimeZone_method*>(record);
    m->TimeZone.value = c.value;
    m->TimeZone.null = c.null ? 1 : 0;
    testing::internal::CaptureStderr();
    // The dispatch succeeds although the zone is refused; the refusal shows only as the
    // return_value of 1 below.
    EXPECT_EQ(os.invoke(record, "SetTimeZone"), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m->return_value.null, 0);
    EXPECT_EQ(m->return_value.value, 1u);
    // Cuts off whatever the logger puts before the level: the search finds the space before
    // "[ERROR]", and level + 1 starts the rest at the bracket. All that remains is compared, so a
    // second log line would fail the test too.
    const std::string::size_type level = log.find(" [");
    EXPECT_EQ(level == std::string::npos ? log : log.substr(level + 1), c.message);
    cimple::destroy(record);
  }
}

// Shutdown and Reboot hand the shutdown command its exact arguments, and report a command that
// is missing or fails.
TEST(Dispatch, ShutdownAndRebootReportTheCommandsOutcome) {
  Provider os(module().registration(kOS));
  // While a file exists under this name, the sandbox's shutdown command fails; removing the file
  // makes it succeed again.
  const std::string failMarker = std::getenv("ZYPH_SANDBOX_SHUTDOWN_FAIL");
  struct Case {
    const char* method;
    const char* arguments;
  } cases[] = {{"Shutdown", "-h -t 5 now\n"}, {"Reboot", "-r -t 5 now\n"}};
  for (const Case& c : cases) {
    unlink(std::getenv("ZYPH_SANDBOX_SHUTDOWN_LOG"));
    cimple::Instance* record = os.newRecord(c.method);
    // Records of both methods are read through the Shutdown type, which holds only as long as the
    // Reboot record keeps its return_value at the same place.
    auto* m = reinterpret_cast<cimple::CIM_OperatingSystem_Shutdown_method*>(record);
    EXPECT_EQ(os.invoke(record, c.method), 0);
    EXPECT_EQ(m->return_value.value, 0u) << c.method;
    EXPECT_EQ(shutdownLog(), c.arguments);

    zyph_testing::writeFile(failMarker, "");
    // Reuses the record of the successful call, so the return_value has to be overwritten, from 0
    // to 1.
    EXPECT_EQ(os.invoke(record, c.method), 0);
    EXPECT_EQ(m->return_value.value, 1u) << c.method << " with a failing command";
    unlink(failMarker.c_str());
    cimple::destroy(record);
  }

  // The sandbox's recorder stands in the place of the system's shutdown command, and this part
  // deletes it for a while to make the command missing. It must run only inside the sandbox. The
  // checks up to the restore are EXPECTs, not ASSERTs, so a failing one still lets the file be put
  // back.
  const std::string recorder = "/sbin/shutdown";
  const std::string saved = zyph_testing::readFile(recorder);
  unlink(recorder.c_str());
  cimple::Instance* record = os.newRecord("Reboot");
  EXPECT_EQ(os.invoke(record, "Reboot"), 0);
  EXPECT_EQ(
      reinterpret_cast<cimple::CIM_OperatingSystem_Reboot_method*>(record)->return_value.value, 1u);
  cimple::destroy(record);
  zyph_testing::writeFile(recorder, saved);
  // The file was created anew after the unlink, so its permission to execute has to be set again,
  // or later runs of the command would fail.
  chmod(recorder.c_str(), 0755);
}

// The number of error lines in a captured log. (Without the sample appliance, reading the OS
// name also warns that the service is not initialised.)
long errorLines(const std::string& log) {
  // Counts the occurrences of the tag, which equals the number of lines as long as a line carries
  // it once. Each search resumes one character after the last hit, so the loop moves on and ends.
  long count = 0;
  for (std::string::size_type at = log.find("[ERROR]"); at != std::string::npos;
       at = log.find("[ERROR]", at + 1))
    ++count;
  return count;
}

// Whether the return_value of a record of one of the four supported methods is null.
bool returnValueNull(cimple::Instance* record, const std::string& method) {
  using namespace cimple;
  // Each record has to be read through its own method's type. The names are compared in their
  // exact case, and any name other than the first three is taken for SetTimeZone.
  if (method == "Reboot")
    return reinterpret_cast<CIM_OperatingSystem_Reboot_method*>(record)->return_value.null;
  if (method == "Shutdown")
    return reinterpret_cast<CIM_OperatingSystem_Shutdown_method*>(record)->return_value.null;
  if (method == "GetTimeZone")
    return reinterpret_cast<ZYPH_OperatingSystem_GetTimeZone_method*>(record)->return_value.null;
  return reinterpret_cast<ZYPH_OperatingSystem_SetTimeZone_method*>(record)->return_value.null;
}

// The supported methods act on the class or on the instance that an enumeration names, and on no
// other path: there they run nothing, set no out-parameter and fail with 130, logging one line.
TEST(Dispatch, MethodsActOnlyOnTheServedInstanceOrTheClass) {
  Provider os(module().registration(kOS));
  Provider::Enumeration served;
  os.enumerate(served);
  ASSERT_EQ(served.instances.size(), 1u);
  // The key values come from a real enumeration, because the Name depends on the system the test
  // runs on. They are copied into strings, from which the rows below build their variants.
  const auto* instance = static_cast<const cimple::ZYPH_OperatingSystem*>(served.instances[0]);
  const std::string host = instance->CSName.value.c_str();
  const std::string name = instance->Name.value.c_str();
  ASSERT_EQ(host, "zyph-sandbox");

  struct Path {
    const char* what;
    const char* creationClass;  // null: the key is missing
    const char* csCreationClass;
    std::string csName;
    std::string name;
    // True when no key is set at all, which is how a request on the class itself looks; the key
    // fields of the row are then ignored.
    bool classPath;
    bool acts;
  };
  std::string upperHost = host;
  // "zyph-sandbox" becomes "ZYPH-SANDBOX". The cast to unsigned char is needed because toupper is
  // undefined for negative values other than EOF.
  for (char& c : upperHost) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Three of the ten rows act: the class, the served keys, and those keys with the class and host
  // names in another letter case. Each other row changes a single key of the served path, so a
  // refusal can be traced to that key. The last one starts with the right host name, so a
  // comparison that stops at its end or at a line break would wrongly accept it.
  const Path paths[] = {
      {"the class", nullptr, nullptr, "", "", true, true},
      {"the served instance", "ZYPH_OperatingSystem", "ZYPH_ComputerSystem", host, name, false,
       true},
      {"letter case of class and host names", "zyph_operatingsystem", "ZYPH_COMPUTERSYSTEM",
       upperHost, name, false, true},
      {"another host", "ZYPH_OperatingSystem", "ZYPH_ComputerSystem", "nope", name, false, false},
      {"another name", "ZYPH_OperatingSystem", "ZYPH_ComputerSystem", host, "x", false, false},
      {"the name in another case", "ZYPH_OperatingSystem", "ZYPH_ComputerSystem", host, name + "X",
       false, false},
      {"a missing key", nullptr, "ZYPH_ComputerSystem", host, name, false, false},
      {"another class", "ZYPH_ComputerSystem", "ZYPH_ComputerSystem", host, name, false, false},
      {"another system class", "ZYPH_OperatingSystem", "CIM_ComputerSystem", host, name, false,
       false},
      {"a host name that goes on", "ZYPH_OperatingSystem", "ZYPH_ComputerSystem", host + "\n.",
       name, false, false},
  };
  // Read once before any call and compared after each one, to show that no method here changed the
  // zone.
  const std::string localtime = zyph_testing::readFile("/etc/localtime");
  for (const Path& p : paths) {
    auto* path = static_cast<cimple::ZYPH_OperatingSystem*>(
        cimple::create(module().registration(kOS)->meta_class, false));
    // Sets all properties to null first, so that the path names exactly the keys set below and a
    // row's null creationClass really is a missing key.
    cimple::nullify_properties(path);
    if (!p.classPath) {
      if (p.creationClass) path->CreationClassName.set(p.creationClass);
      path->CSCreationClassName.set(p.csCreationClass);
      path->CSName.set(p.csName.c_str());
      path->Name.set(p.name.c_str());
    }
    for (const char* method : {"Reboot", "Shutdown", "GetTimeZone", "SetTimeZone"}) {
      SCOPED_TRACE(std::string(method) + " on " + p.what);
      // Removed before each call, so that the file's presence afterwards speaks for this call
      // alone.
      unlink(std::getenv("ZYPH_SANDBOX_SHUTDOWN_LOG"));
      cimple::Instance* record = os.newRecord(method);
      // SetTimeZone's parameter stays null: run, it answers 1 and writes nothing.
      testing::internal::CaptureStderr();
      const int status = os.invoke(record, method, path);
      const std::string log = testing::internal::GetCapturedStderr();
      const std::string called = method;
      if (p.acts) {
        EXPECT_EQ(status, 0);
        // Holds for SetTimeZone as well: without its parameter it still runs and stores a 1, which
        // is what separates it from a refused path.
        EXPECT_FALSE(returnValueNull(record, called));
        EXPECT_EQ(log.find("names no instance"), std::string::npos) << log;
      } else {
        EXPECT_EQ(status, cimple::INVOKE_METHOD_FAILED);
        EXPECT_TRUE(returnValueNull(record, called));
        if (called == "GetTimeZone") {
          using Get = cimple::ZYPH_OperatingSystem_GetTimeZone_method;
          EXPECT_TRUE(reinterpret_cast<Get*>(record)->Timezone.null);
        }
        EXPECT_EQ(errorLines(log), 1) << log;
        EXPECT_NE(log.find(std::string("[ERROR] ") + method + ": the path ZYPH_OperatingSystem."),
                  std::string::npos)
            << log;
        // access fails when the log file does not exist, which means that the shutdown command was
        // never started.
        EXPECT_NE(access(std::getenv("ZYPH_SANDBOX_SHUTDOWN_LOG"), F_OK), 0);
      }
      EXPECT_EQ(zyph_testing::readFile("/etc/localtime"), localtime);
      cimple::destroy(record);
    }
    cimple::destroy(path);
  }
}

// The logged path is the one given, keys in their order, quoted, on one line.
TEST(Dispatch, ARefusedPathIsLoggedAsGiven) {
  Provider os(module().registration(kOS));
  auto* path = static_cast<cimple::ZYPH_OperatingSystem*>(
      cimple::create(module().registration(kOS)->meta_class, false));
  cimple::nullify_properties(path);
  // Both characters would spoil a quoted, one-line path: the quote has to be logged as \" and the
  // line break as \x0a. The two class name keys stay null and so do not appear in the logged path.
  path->CSName.set("no\"pe\n");
  path->Name.set("x");
  cimple::Instance* record = os.newRecord("Reboot");
  testing::internal::CaptureStderr();
  // Called in lower case, yet the message below says "Reboot": the log uses the method's declared
  // name, not the caller's spelling.
  EXPECT_EQ(os.invoke(record, "reboot", path), cimple::INVOKE_METHOD_FAILED);
  const std::string log = testing::internal::GetCapturedStderr();
  const std::string::size_type level = log.find("[ERROR]");
  EXPECT_EQ(errorLines(log), 1) << log;
  // When the tag is not found the whole log is compared, so the failure message shows what was
  // logged instead of substr throwing.
  EXPECT_EQ(level == std::string::npos ? log : log.substr(level),
            "[ERROR] Reboot: the path ZYPH_OperatingSystem.CSName=\"no\\\"pe\\x0a\",Name=\"x\" "
            "names no instance that this provider serves; nothing done.\n");
  cimple::destroy(record);
  cimple::destroy(path);
}

}  // namespace
