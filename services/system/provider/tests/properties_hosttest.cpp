// What each served class's provider does with every property of the class, held against the
// class's meta records: a property added to a class must be filled by its provider or listed here
// as left null or at its class default by design, and an enumerated instance must show each
// property as its row says.
#include <gtest/gtest.h>

#include <cimple/features.h>

#include <map>
#include <sstream>
#include <string>

#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "host_setup.h"
#include "module_harness.h"

using module_testing::Module;
using module_testing::Provider;

namespace {

// What the provider does with a property of its instance.
enum class Kept {
  kFilled,        // sets a value
  kNull,          // leaves it null by design
  kClassDefault,  // leaves it at the default that the class's record gives it
};

typedef std::map<std::string, Kept> Table;

// A served class's table: its own rows, then those of what it inherits from
// CIM_EnabledLogicalElement, which both providers treat alike but for Caption (a row of its own
// for an inherited property stands over the shared one).
Table withInherited(Kept caption, Table table) {
  table.insert({
      {"Caption", caption},
      {"Description", Kept::kNull},
      {"ElementName", Kept::kNull},
      {"InstallDate", Kept::kNull},
      {"Name", Kept::kFilled},
      {"OperationalStatus", Kept::kNull},
      {"StatusDescriptions", Kept::kNull},
      {"Status", Kept::kNull},
      {"HealthState", Kept::kNull},
      {"CommunicationStatus", Kept::kNull},
      {"DetailedStatus", Kept::kNull},
      {"OperatingStatus", Kept::kNull},
      {"PrimaryStatus", Kept::kNull},
      {"EnabledState", Kept::kClassDefault},
      {"OtherEnabledState", Kept::kNull},
      {"RequestedState", Kept::kClassDefault},
      {"EnabledDefault", Kept::kClassDefault},
      {"TimeOfLastStateChange", Kept::kNull},
      {"AvailableRequestedStates", Kept::kNull},
      {"TransitioningToState", Kept::kClassDefault},
  });
  return table;
}

const Table kOperatingSystemOwn = {
    {"CSCreationClassName", Kept::kFilled},
    {"CSName", Kept::kFilled},
    {"CreationClassName", Kept::kFilled},
    {"OSType", Kept::kFilled},
    {"OtherTypeDescription", Kept::kNull},
    {"Version", Kept::kFilled},
    {"LastBootUpTime", Kept::kFilled},
    {"LocalDateTime", Kept::kFilled},
    {"CurrentTimeZone", Kept::kFilled},
    {"NumberOfLicensedUsers", Kept::kNull},
    {"NumberOfUsers", Kept::kNull},
    {"NumberOfProcesses", Kept::kFilled},
    {"MaxNumberOfProcesses", Kept::kNull},
    {"TotalSwapSpaceSize", Kept::kFilled},
    {"TotalVirtualMemorySize", Kept::kNull},
    {"FreeVirtualMemory", Kept::kNull},
    {"FreePhysicalMemory", Kept::kFilled},
    {"TotalVisibleMemorySize", Kept::kFilled},
    {"SizeStoredInPagingFiles", Kept::kNull},
    {"FreeSpaceInPagingFiles", Kept::kNull},
    {"MaxProcessMemorySize", Kept::kNull},
    {"Distributed", Kept::kNull},
    {"MaxProcessesPerUser", Kept::kNull},
    {"RunningInOVFEnv", Kept::kFilled},
    {"OVFEnvContentAvailable", Kept::kFilled},
};
const Table kOperatingSystem = withInherited(Kept::kFilled, kOperatingSystemOwn);

const Table kComputerSystemOwn = {
    {"CreationClassName", Kept::kFilled},
    {"NameFormat", Kept::kNull},
    {"PrimaryOwnerName", Kept::kFilled},
    {"PrimaryOwnerContact", Kept::kNull},
    {"Roles", Kept::kNull},
    {"OtherIdentifyingInfo", Kept::kNull},
    {"IdentifyingDescriptions", Kept::kNull},
    {"Dedicated", Kept::kNull},
    {"OtherDedicatedDescriptions", Kept::kNull},
    {"ResetCapability", Kept::kNull},
    {"PowerManagementCapabilities", Kept::kNull},
};
const Table kComputerSystem = withInherited(Kept::kNull, kComputerSystemOwn);

// The module, loaded over the sample appliance so that every source of a value is there.
Module& module() {
  static Module* loaded = [] {
    zyph_testing::installSampleAppliance();
    return new Module;
  }();
  return *loaded;
}

// What is wrong with `table` and with the instance that the provider `name` enumerates, one line
// each; empty when table, class and instance agree.
std::string mismatches(const char* name, const Table& table) {
  const cimple::Registration* registration = module().registration(name);
  if (registration == nullptr) return std::string("no provider ") + name + "\n";
  const cimple::Meta_Class* meta = registration->meta_class;
  Provider provider(registration);
  Provider::Enumeration result;
  provider.enumerate(result);
  if (result.result != 0 || result.instances.size() != 1u)
    return std::string(name) + " does not enumerate one instance\n";
  const cimple::Instance* instance = result.instances[0];
  cimple::Instance* defaults = cimple::create(meta, true);

  std::ostringstream wrong;
  std::map<std::string, bool> listed;
  for (const auto& row : table) listed[row.first] = false;
  for (std::size_t i = 0; i < meta->num_meta_features; ++i) {
    const cimple::Meta_Feature* feature = meta->meta_features[i];
    if (!cimple::is_property(feature)) continue;
    const std::string property = std::string(meta->name) + "." + feature->name;
    auto row = table.find(feature->name);
    if (row == table.end()) {
      wrong << property
            << ": in no row; have the provider fill it and list it as filled, or list it as left "
               "null or at its class default\n";
      continue;
    }
    listed[row->first] = true;
    const cimple::Meta_Property* record = reinterpret_cast<const cimple::Meta_Property*>(feature);
    const void* own = cimple::member_of(instance, feature);
    const void* fresh = cimple::member_of(defaults, feature);
    bool isNull = false;
    bool atDefault = false;
    cimple::visit_property(record, own, [&](const auto& member) {
      typedef std::decay_t<decltype(member)> P;
      const P& other = *static_cast<const P*>(fresh);
      isNull = member.null != 0;
      atDefault = !isNull && other.null == 0 && member.value == other.value;
    });
    switch (row->second) {
      case Kept::kFilled:
        if (isNull) wrong << property << ": listed as filled, but the provider leaves it null\n";
        break;
      case Kept::kNull:
        if (!isNull) wrong << property << ": listed as left null, but it holds a value\n";
        break;
      case Kept::kClassDefault:
        if (record->value == nullptr)
          wrong << property << ": listed as left at its class default, but it has none\n";
        else if (!atDefault)
          wrong << property << ": listed as left at its class default, but holds "
                << (isNull ? "null" : "another value") << "\n";
        break;
    }
  }
  for (const auto& entry : listed)
    if (!entry.second) wrong << meta->name << "." << entry.first << ": listed, but no property\n";
  cimple::destroy(defaults);
  return wrong.str();
}

TEST(Properties, EachOneOfTheOperatingSystemIsFilledOrLeftByDesign) {
  const std::string wrong = mismatches("ZYPH_OperatingSystem_Provider", kOperatingSystem);
  EXPECT_TRUE(wrong.empty()) << wrong;
}

TEST(Properties, EachOneOfTheComputerSystemIsFilledOrLeftByDesign) {
  const std::string wrong = mismatches("ZYPH_ComputerSystem_Provider", kComputerSystem);
  EXPECT_TRUE(wrong.empty()) << wrong;
}

}  // namespace
