// What loading the module does to the host and what its enumerations return. Every scenario
// runs in a fresh child process, since loading configures the process once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>

#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "host_setup.h"
#include "module_harness.h"
#include "testing.h"

using module_testing::Module;
using module_testing::Provider;
using zyph_testing::ChildChecks;

namespace {

// The scenarios put files here before loading and look here for what the module made, so this has
// to be the folder that the module itself uses.
const std::string kHome = "/opt/korvat/var/lib/zyph/system";
const std::string kStderr = "/tmp/zyph-sandbox/module-stderr.log";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The pointer returned belongs to `result` and is valid only as long as that lives. With no
// instance it is null, which the caller must test; with several, the count is recorded as a
// failure and the first one is returned.
template <class CLASS>
CLASS* onlyInstance(Provider& provider, Provider::Enumeration& result, ChildChecks& f) {
  provider.enumerate(result);
  f.equal(result.result, 0, "enumeration status");
  f.equal(result.instances.size(), 1u, "instances");
  return result.instances.empty() ? nullptr : reinterpret_cast<CLASS*>(result.instances[0]);
}

void loadWithoutServiceFiles() {
  ChildChecks f;
  f.equal(std::system("rm -rf /opt/korvat"), 0, "removing /opt/korvat");
  // Redirected before the module is loaded, because the initialization failure checked below is
  // logged during the load.
  zyph_testing::redirectStderr(kStderr);
  Module module;
  Provider os(module.registration("ZYPH_OperatingSystem_Provider"));
  Provider::Enumeration result;
  cimple::ZYPH_OperatingSystem* i = onlyInstance<cimple::ZYPH_OperatingSystem>(os, result, f);
  if (i != nullptr) {
    f.equal(std::string(i->Name.value.c_str()), "", "Name");
    // A null property and an empty value are different answers; this flag shows that the provider
    // did set the name.
    f.equal(int(i->Name.null), 0, "Name.null");
    f.equal(std::string(i->Version.value.c_str()), "", "Version");
  }
  // Read only after the enumeration, so that the log can hold both the failure of the load and the
  // read refused later.
  std::string log = zyph_testing::readFile(kStderr);
  f.check(contains(log, "[ERROR] Failed to initialize service configuration. service=system"),
          "init failure logged: " + log);
  f.check(contains(log, "[WARN] Service is not initialized. name=system"),
          "refused read logged: " + log);
  struct stat info;
  // Checked last, so that it covers the load and the enumeration alike.
  f.check(stat("/opt/korvat", &info) != 0, "nothing created under /opt/korvat");
  f.finish();
}

void loadSampleAppliance() {
  ChildChecks f;
  zyph_testing::installSampleAppliance();
  zyph_testing::redirectStderr(kStderr);
  Module module;
  // No provider exists yet, so whatever the log and the folder show at this point comes from
  // loading alone.
  std::string log = zyph_testing::readFile(kStderr);
  // The framework configuration asks for info level on standard error.
  f.check(contains(log, "[INFO] creating new provider runtime configuration file. file=" + kHome +
                            "/provider/provider-runtime.xml"),
          "runtime file creation logged at info level: " + log);
  f.check(contains(zyph_testing::readFile(kHome + "/provider/provider-runtime.xml"), "<properties"),
          "runtime file made");
  struct stat info;
  f.check(stat((kHome + "/data").c_str(), &info) == 0 && S_ISDIR(info.st_mode),
          "data directory made");

  // Taken before and after the enumeration, the two uptimes enclose the moment at which the
  // provider computed its boot time.
  struct sysinfo before;
  sysinfo(&before);
  Provider os(module.registration("ZYPH_OperatingSystem_Provider"));
  Provider::Enumeration result;
  cimple::ZYPH_OperatingSystem* i = onlyInstance<cimple::ZYPH_OperatingSystem>(os, result, f);
  struct sysinfo after;
  sysinfo(&after);
  // The array starts zeroed and gethostname may fill 64 bytes at most, so the last byte always
  // ends the string.
  char host[65] = "";
  gethostname(host, 64);
  // The checks below dereference `i`; finish ends the child process here.
  if (i == nullptr) f.finish();

  f.equal(std::string(i->CreationClassName.value.c_str()), "ZYPH_OperatingSystem",
          "CreationClassName");
  f.equal(std::string(i->CSCreationClassName.value.c_str()), "ZYPH_ComputerSystem",
          "CSCreationClassName");
  f.equal(std::string(i->Caption.value.c_str()), "Operating System", "Caption");
  f.equal(i->OSType.value, 36, "OSType");
  f.equal(std::string(i->CSName.value.c_str()), std::string(host), "CSName");
  f.equal(std::string(i->Name.value.c_str()), "Korvat Appliance Linux", "Name");
  f.equal(std::string(i->Version.value.c_str()), "4.2", "Version");

  const cimple::Datetime& local = i->LocalDateTime.value;
  f.check(!i->LocalDateTime.null && !local.is_interval(), "LocalDateTime is a time stamp");
  // The provider read its clock earlier than this line does, so the drift is normally zero or
  // negative. A stamp of 1000 s checked at 1003 s gives -3 and passes; -6 would fail.
  long drift = static_cast<long>(local.usec() / 1000000) - static_cast<long>(std::time(nullptr));
  f.check(drift <= 1 && drift >= -5, "LocalDateTime is now");
  struct tm parts;
  time_t now = std::time(nullptr);
  localtime_r(&now, &parts);
  // tm_gmtoff is in seconds east of UTC and the offset in minutes: 7200 becomes 120.
  f.equal(local.offset(), static_cast<int>(parts.tm_gmtoff / 60), "LocalDateTime offset");
  f.equal(int(i->CurrentTimeZone.value), local.offset(), "CurrentTimeZone");

  const cimple::Datetime& boot = i->LastBootUpTime.value;
  f.check(!i->LastBootUpTime.null && boot.usec() % 1000000 == 0, "boot time in whole seconds");
  struct tm bootParts;
  time_t bootSeconds = static_cast<time_t>(boot.usec() / 1000000);
  // Converted from the boot time, not from now: if daylight saving changed since the boot, the two
  // offsets rightly differ, such as 60 and 120.
  localtime_r(&bootSeconds, &bootParts);
  f.equal(boot.offset(), static_cast<int>(bootParts.tm_gmtoff / 60), "LastBootUpTime offset");
  // Both values are unsigned, so a boot time later than the local time wraps to a huge number and
  // fails the upper bound.
  cimple::uint64 up = (local.usec() - boot.usec()) / 1000000;
  // Two seconds of rounding are allowed on each side: uptimes of 100 before and 101 after accept
  // 98 to 103. Adding 2 on the left, instead of subtracting it from the uptime, avoids a wrap just
  // after boot.
  f.check(up + 2 >= static_cast<cimple::uint64>(before.uptime) &&
              up <= static_cast<cimple::uint64>(after.uptime) + 2,
          "boot time is one uptime before the local time");

  f.check(i->NumberOfProcesses.value > 0, "NumberOfProcesses");
  // sysinfo counts in units of mem_unit bytes, and the shift turns bytes into KiB: 2097152 units
  // of 4096 bytes give 8388608. The cast comes first so that the product is computed in 64 bits.
  f.equal(i->TotalVisibleMemorySize.value,
          (static_cast<cimple::uint64>(before.totalram) * before.mem_unit) >> 10,
          "TotalVisibleMemorySize");
  f.equal(i->TotalSwapSpaceSize.value,
          (static_cast<cimple::uint64>(before.totalswap) * before.mem_unit) >> 10,
          "TotalSwapSpaceSize");
  // Free memory changes from moment to moment, so only its upper bound can be checked.
  f.check(
      !i->FreePhysicalMemory.null && i->FreePhysicalMemory.value <= i->TotalVisibleMemorySize.value,
      "FreePhysicalMemory");
  // Both halves are needed: the property must be set, and set to false.
  f.check(!i->RunningInOVFEnv.null && !i->RunningInOVFEnv.value, "RunningInOVFEnv false");
  f.check(!i->OVFEnvContentAvailable.null && !i->OVFEnvContentAvailable.value,
          "OVFEnvContentAvailable false");
  f.equal(i->EnabledState.value, 5, "EnabledState default");
  f.equal(i->RequestedState.value, 12, "RequestedState default");
  f.equal(i->EnabledDefault.value, 2, "EnabledDefault default");
  f.equal(i->TransitioningToState.value, 12, "TransitioningToState default");
  f.check(i->Description.null && i->InstallDate.null && i->NumberOfUsers.null &&
              i->Distributed.null && i->MaxProcessesPerUser.null && i->OtherTypeDescription.null,
          "properties the provider does not know stay null");

  // The computer system is named by the host name, read afresh each time.
  Provider cs(module.registration("ZYPH_ComputerSystem_Provider"));
  // One Provider serves both rounds, so a host name kept from its load or from the first round
  // would fail the second. This runs after the CSName check, which needs the original host name.
  for (const char* name : {"first-name", "second-name"}) {
    f.equal(sethostname(name, std::strlen(name)), 0, "setting the host name");
    // A fresh Enumeration each round, since instances accumulate in it and the count must be one.
    Provider::Enumeration csResult;
    cimple::ZYPH_ComputerSystem* c = onlyInstance<cimple::ZYPH_ComputerSystem>(cs, csResult, f);
    // The missing instance is already recorded as a failure; the next name is still tried.
    if (c == nullptr) continue;
    f.equal(std::string(c->Name.value.c_str()), std::string(name), "ComputerSystem Name");
    f.equal(std::string(c->CreationClassName.value.c_str()), "ZYPH_ComputerSystem",
            "ComputerSystem class");
    f.equal(std::string(c->PrimaryOwnerName.value.c_str()), "root", "PrimaryOwnerName");
    // The class defaults stay, as a get that the runtime answers by enumerating shows them.
    f.check(!c->EnabledState.null && !c->RequestedState.null && !c->EnabledDefault.null &&
                !c->TransitioningToState.null,
            "the properties with a class default are set");
    f.equal(c->EnabledState.value, 5, "ComputerSystem EnabledState default");
    f.equal(c->RequestedState.value, 12, "ComputerSystem RequestedState default");
    f.equal(c->EnabledDefault.value, 2, "ComputerSystem EnabledDefault default");
    f.equal(c->TransitioningToState.value, 12, "ComputerSystem TransitioningToState default");
    f.check(c->Caption.null && c->NameFormat.null && c->OtherEnabledState.null &&
                c->Dedicated.null && c->PrimaryOwnerContact.null,
            "other properties null");
  }
  f.finish();
}

void versionFrom(const char* properties, const char* expected) {
  ChildChecks f;
  zyph_testing::installSampleAppliance();
  // Written over the sample's file and before the Module is constructed, as the configuration is
  // read while loading. `properties` goes into the XML unescaped, so it must be well-formed
  // markup.
  zyph_testing::writeFile(
      kHome + "/provider/provider.xml",
      std::string("<service><properties>") + properties + "</properties></service>");
  zyph_testing::redirectStderr(kStderr);
  Module module;
  Provider os(module.registration("ZYPH_OperatingSystem_Provider"));
  Provider::Enumeration result;
  cimple::ZYPH_OperatingSystem* i = onlyInstance<cimple::ZYPH_OperatingSystem>(os, result, f);
  if (i != nullptr)
    f.equal(std::string(i->Version.value.c_str()), std::string(expected), "Version");
  f.finish();
}

TEST(ModuleLoad, WithoutServiceFilesTheModuleStillServes) {
  // The child's checks reach this process only through its exit code, so finish must give a
  // nonzero code after any failed check.
  EXPECT_EXIT(loadWithoutServiceFiles(), testing::ExitedWithCode(0), "");
}

TEST(ModuleLoad, SampleApplianceEveryPropertyOfBothInstances) {
  EXPECT_EXIT(loadSampleAppliance(), testing::ExitedWithCode(0), "");
}

TEST(ModuleLoad, VersionFromPartialConfiguration) {
  // Each case has a child of its own, so each load reads the file just written for it. A major
  // number alone gives "7" without a trailing dot, where the sample appliance gives "4.2".
  EXPECT_EXIT(versionFrom("<property name='os.vermajor' value='7'/>", "7"),
              testing::ExitedWithCode(0), "");
  EXPECT_EXIT(versionFrom("<property name='os.verminor' value='3'/>", ""),
              testing::ExitedWithCode(0), "");
  EXPECT_EXIT(versionFrom("", ""), testing::ExitedWithCode(0), "");
}

}  // namespace
