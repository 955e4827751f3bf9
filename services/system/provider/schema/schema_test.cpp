// Checks the class meta records, the class structs and the repository against the class
// definitions, and instance creation with and without defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "CIM_ComputerSystem.h"
#include "CIM_ConcreteJob.h"
#include "CIM_EnabledLogicalElement.h"
#include "CIM_Error.h"
#include "CIM_Job.h"
#include "CIM_LogicalElement.h"
#include "CIM_ManagedElement.h"
#include "CIM_ManagedSystemElement.h"
#include "CIM_OperatingSystem.h"
#include "CIM_System.h"
#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "repository.h"

// The class structs derive from the runtime's Instance, so they are not standard-layout; the
// compilers the module is built with place their members at a fixed offset all the same.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

namespace {

using namespace cimple;

// The flags are held as uint32 so that masks built from them with | stay unsigned, even with bit
// 31 (kEmbedded) set. The runtime's own constants can be plain ints, as the last test checks for
// CIMPLE_FLAG_KEY.
const std::uint32_t kProperty = CIMPLE_FLAG_PROPERTY;
const std::uint32_t kReference = CIMPLE_FLAG_REFERENCE;
const std::uint32_t kMethod = CIMPLE_FLAG_METHOD;
const std::uint32_t kClass = CIMPLE_FLAG_CLASS;
const std::uint32_t kAbstract = CIMPLE_FLAG_ABSTRACT;
const std::uint32_t kExperimental = CIMPLE_FLAG_EXPERIMENTAL;
const std::uint32_t kGauge = CIMPLE_FLAG_GAUGE;
const std::uint32_t kIn = CIMPLE_FLAG_IN;
const std::uint32_t kIndication = CIMPLE_FLAG_INDICATION;
const std::uint32_t kKey = CIMPLE_FLAG_KEY;
const std::uint32_t kOut = CIMPLE_FLAG_OUT;
const std::uint32_t kRead = CIMPLE_FLAG_READ;
const std::uint32_t kRequired = CIMPLE_FLAG_REQUIRED;
const std::uint32_t kWrite = CIMPLE_FLAG_WRITE;
const std::uint32_t kEmbedded = CIMPLE_FLAG_EMBEDDED_INSTANCE;

// A default as the class tables give it: none, a number, or date-time text.
struct Default {
  // Separates "no default" from a default of zero. ErrorSourceFormat is given number(0), which is
  // present, so its record must point at a cell holding 0, while kNone demands a null pointer in
  // the record.
  bool present;
  // Compared for UINT16 and UINT32 records; stays 0 when the default is date-time text.
  std::uint64_t number;
  // Compared by content for DATETIME records. The pointer is kept as given, so it must outlive the
  // static table; the tables pass string literals.
  const char* text;
};
const Default kNone = {false, 0, nullptr};
Default number(std::uint64_t n) { return {true, n, nullptr}; }
Default text(const char* t) { return {true, 0, t}; }

// One entry of a class's feature list. For a property, `offset`, `size` and `exact_type` come
// from the struct of the class whose list it is.
struct Feature {
  // Comes from the member's own spelling through # in PROP, so a property name that the struct
  // lacks does not compile.
  const char* name;
  // Decides whether the feature is local to the class being checked. If it names another class,
  // that class must be an ancestor and the two must share one feature record at the same index.
  const char* declared_by;
  const Meta_Method* method;  // the expected method record, or null for a property
  // The runtime's type code. For an array it is the element type, with subscript telling the two
  // apart. Methods carry 0 here, which is not read.
  std::uint16_t type;
  // In these tables 0 stands for a scalar and -1 for an array.
  std::int16_t subscript;
  std::uint32_t qualifiers;  // beyond PROPERTY and READ
  Default default_value;
  // Measured with offsetof on the class's own struct, so it is an independent value to hold the
  // record's offset against.
  std::size_t offset;
  // Added to the record's offset to check that the whole member, not just its start, lies within
  // the instance.
  std::size_t size;
  bool exact_type;  // the member is a cimple::Property of the type the table gives
};

// CPP is the type expected inside Property<> and TYPE the code expected in the record; both are
// spelled out so that a mismatch between struct and record shows up. C is a parameter because the
// same feature block is measured again for each class that inherits it.
#define PROP(C, M, CPP, TYPE, SUB, QUAL, DECL, DEF)                                       \
  Feature {                                                                              \
    #M, DECL, nullptr, TYPE, SUB, QUAL, DEF, offsetof(C, M), sizeof(C::M),               \
        std::is_same<decltype(C::M), Property<CPP>>::value                               \
  }
// Gives the address of the method's record instead of a member. The zeros fill the property
// columns, which the class test skips for methods. RECORD's static_meta_class must convert to a
// Meta_Method pointer, so naming a class struct here by mistake fails to compile.
#define METH(M, DECL, RECORD) \
  Feature { #M, DECL, &RECORD::static_meta_class, 0, 0, 0, kNone, 0, 0, true }

// The feature tables, block by block, for the struct C whose list they are part of.
const char* const ME = "CIM_ManagedElement";
const char* const MSE = "CIM_ManagedSystemElement";
const char* const ELE = "CIM_EnabledLogicalElement";
const char* const SYS = "CIM_System";
const char* const CS = "CIM_ComputerSystem";
const char* const OS = "CIM_OperatingSystem";
const char* const ZOS = "ZYPH_OperatingSystem";
const char* const JOB = "CIM_Job";
const char* const CJ = "CIM_ConcreteJob";

// These three come first in each class except CIM_Error, which has no superclass, so they hold
// indices 0 to 2.
#define MANAGED_ELEMENT(C)                                         \
  PROP(C, Caption, String, STRING, 0, 0, ME, kNone),               \
      PROP(C, Description, String, STRING, 0, 0, ME, kNone),       \
      PROP(C, ElementName, String, STRING, 0, 0, ME, kNone)

// Name is the one slot here that subclasses redeclare, hence its two parameters. It keeps index 4
// but becomes a key declared by CIM_System or CIM_OperatingSystem, or a required property declared
// by CIM_ConcreteJob. Ten entries on top of the first three make 13 features.
#define MANAGED_SYSTEM_ELEMENT(C, NAME_QUALIFIERS, NAME_DECLARED_BY)                          \
  PROP(C, InstallDate, Datetime, DATETIME, 0, 0, MSE, kNone),                                 \
      PROP(C, Name, String, STRING, 0, NAME_QUALIFIERS, NAME_DECLARED_BY, kNone),             \
      PROP(C, OperationalStatus, Array<uint16>, UINT16, -1, 0, MSE, kNone),                   \
      PROP(C, StatusDescriptions, Array<String>, STRING, -1, 0, MSE, kNone),                  \
      PROP(C, Status, String, STRING, 0, 0, MSE, kNone),                                      \
      PROP(C, HealthState, uint16, UINT16, 0, 0, MSE, kNone),                                 \
      PROP(C, PrimaryStatus, uint16, UINT16, 0, kExperimental, MSE, kNone),                   \
      PROP(C, DetailedStatus, uint16, UINT16, 0, kExperimental, MSE, kNone),                  \
      PROP(C, OperatingStatus, uint16, UINT16, 0, kExperimental, MSE, kNone),                 \
      PROP(C, CommunicationStatus, uint16, UINT16, 0, kExperimental, MSE, kNone)

// Seven properties and one method take the count from 13 to 21. The four numeric defaults given
// here are repeated as literals in expectEnabledDefaults, so a change to one must be made in both
// places.
#define ENABLED_LOGICAL_ELEMENT(C)                                                            \
  PROP(C, EnabledState, uint16, UINT16, 0, 0, ELE, number(5)),                                \
      PROP(C, OtherEnabledState, String, STRING, 0, 0, ELE, kNone),                           \
      PROP(C, RequestedState, uint16, UINT16, 0, 0, ELE, number(12)),                         \
      PROP(C, EnabledDefault, uint16, UINT16, 0, kWrite, ELE, number(2)),                     \
      PROP(C, TimeOfLastStateChange, Datetime, DATETIME, 0, 0, ELE, kNone),                   \
      PROP(C, AvailableRequestedStates, Array<uint16>, UINT16, -1, kExperimental, ELE, kNone), \
      PROP(C, TransitioningToState, uint16, UINT16, 0, kExperimental, ELE, number(12)),       \
      METH(RequestStateChange, ELE, CIM_EnabledLogicalElement_RequestStateChange_method)

// NameFormat has its declaring class as a parameter because CIM_ComputerSystem redeclares it:
// CIM_System lists it under itself, while the two computer system classes list it under
// CIM_ComputerSystem. CreationClassName and the redeclared Name are the two keys.
#define SYSTEM(C, NAME_FORMAT_DECLARED_BY)                                                    \
  PROP(C, CreationClassName, String, STRING, 0, kKey, SYS, kNone),                            \
      PROP(C, NameFormat, String, STRING, 0, 0, NAME_FORMAT_DECLARED_BY, kNone),              \
      PROP(C, PrimaryOwnerName, String, STRING, 0, kWrite, SYS, kNone),                       \
      PROP(C, PrimaryOwnerContact, String, STRING, 0, kWrite, SYS, kNone),                    \
      PROP(C, Roles, Array<String>, STRING, -1, kWrite, SYS, kNone),                          \
      PROP(C, OtherIdentifyingInfo, Array<String>, STRING, -1, 0, SYS, kNone),                \
      PROP(C, IdentifyingDescriptions, Array<String>, STRING, -1, 0, SYS, kNone)

// Five entries follow the 28 of CIM_System, giving 33. ZYPH_ComputerSystem adds no features, so
// its list ends with this block too.
#define COMPUTER_SYSTEM(C)                                                                    \
  PROP(C, Dedicated, Array<uint16>, UINT16, -1, 0, CS, kNone),                                \
      PROP(C, OtherDedicatedDescriptions, Array<String>, STRING, -1, 0, CS, kNone),           \
      PROP(C, ResetCapability, uint16, UINT16, 0, 0, CS, kNone),                              \
      PROP(C, PowerManagementCapabilities, Array<uint16>, UINT16, -1, 0, CS, kNone),          \
      METH(SetPowerState, CS, CIM_ComputerSystem_SetPowerState_method)

// Adds 25 entries to the 21 of CIM_EnabledLogicalElement, giving 46. Its three keys and the
// redeclared Name make a key count of 4. CreationClassName is declared here afresh, since this
// class does not descend from CIM_System.
#define OPERATING_SYSTEM(C)                                                                   \
  PROP(C, CSCreationClassName, String, STRING, 0, kKey, OS, kNone),                           \
      PROP(C, CSName, String, STRING, 0, kKey, OS, kNone),                                    \
      PROP(C, CreationClassName, String, STRING, 0, kKey, OS, kNone),                         \
      PROP(C, OSType, uint16, UINT16, 0, 0, OS, kNone),                                       \
      PROP(C, OtherTypeDescription, String, STRING, 0, 0, OS, kNone),                         \
      PROP(C, Version, String, STRING, 0, 0, OS, kNone),                                      \
      PROP(C, LastBootUpTime, Datetime, DATETIME, 0, 0, OS, kNone),                           \
      PROP(C, LocalDateTime, Datetime, DATETIME, 0, 0, OS, kNone),                            \
      PROP(C, CurrentTimeZone, sint16, SINT16, 0, 0, OS, kNone),                              \
      PROP(C, NumberOfLicensedUsers, uint32, UINT32, 0, 0, OS, kNone),                        \
      PROP(C, NumberOfUsers, uint32, UINT32, 0, kGauge, OS, kNone),                           \
      PROP(C, NumberOfProcesses, uint32, UINT32, 0, kGauge, OS, kNone),                       \
      PROP(C, MaxNumberOfProcesses, uint32, UINT32, 0, 0, OS, kNone),                         \
      PROP(C, TotalSwapSpaceSize, uint64, UINT64, 0, 0, OS, kNone),                           \
      PROP(C, TotalVirtualMemorySize, uint64, UINT64, 0, 0, OS, kNone),                       \
      PROP(C, FreeVirtualMemory, uint64, UINT64, 0, kGauge, OS, kNone),                       \
      PROP(C, FreePhysicalMemory, uint64, UINT64, 0, kGauge, OS, kNone),                      \
      PROP(C, TotalVisibleMemorySize, uint64, UINT64, 0, 0, OS, kNone),                       \
      PROP(C, SizeStoredInPagingFiles, uint64, UINT64, 0, 0, OS, kNone),                      \
      PROP(C, FreeSpaceInPagingFiles, uint64, UINT64, 0, kGauge, OS, kNone),                  \
      PROP(C, MaxProcessMemorySize, uint64, UINT64, 0, 0, OS, kNone),                         \
      PROP(C, Distributed, boolean, BOOLEAN, 0, 0, OS, kNone),                                \
      PROP(C, MaxProcessesPerUser, uint32, UINT32, 0, 0, OS, kNone),                          \
      METH(Reboot, OS, CIM_OperatingSystem_Reboot_method),                                    \
      METH(Shutdown, OS, CIM_OperatingSystem_Shutdown_method)

// Two properties and three methods bring the count from 46 to 51.
#define ZYPH_OPERATING_SYSTEM(C)                                                              \
  PROP(C, RunningInOVFEnv, boolean, BOOLEAN, 0, 0, ZOS, kNone),                               \
      PROP(C, OVFEnvContentAvailable, boolean, BOOLEAN, 0, 0, ZOS, kNone),                    \
      METH(GetOVFEnvContent, ZOS, ZYPH_OperatingSystem_GetOVFEnvContent_method),              \
      METH(SetTimeZone, ZOS, ZYPH_OperatingSystem_SetTimeZone_method),                        \
      METH(GetTimeZone, ZOS, ZYPH_OperatingSystem_GetTimeZone_method)

// Follows the 13 features of CIM_LogicalElement with 21 properties and one method, giving 35. The
// small integers differ in sign: RunMonth is unsigned, whereas RunDay and RunDayOfWeek are signed.
#define JOB_FEATURES(C)                                                                       \
  PROP(C, JobStatus, String, STRING, 0, 0, JOB, kNone),                                       \
      PROP(C, TimeSubmitted, Datetime, DATETIME, 0, 0, JOB, kNone),                           \
      PROP(C, ScheduledStartTime, Datetime, DATETIME, 0, kWrite, JOB, kNone),                 \
      PROP(C, StartTime, Datetime, DATETIME, 0, 0, JOB, kNone),                               \
      PROP(C, ElapsedTime, Datetime, DATETIME, 0, 0, JOB, kNone),                             \
      PROP(C, JobRunTimes, uint32, UINT32, 0, kWrite, JOB, number(1)),                        \
      PROP(C, RunMonth, uint8, UINT8, 0, kWrite, JOB, kNone),                                 \
      PROP(C, RunDay, sint8, SINT8, 0, kWrite, JOB, kNone),                                   \
      PROP(C, RunDayOfWeek, sint8, SINT8, 0, kWrite, JOB, kNone),                             \
      PROP(C, RunStartInterval, Datetime, DATETIME, 0, kWrite, JOB, kNone),                   \
      PROP(C, LocalOrUtcTime, uint16, UINT16, 0, kWrite, JOB, kNone),                         \
      PROP(C, UntilTime, Datetime, DATETIME, 0, kWrite, JOB, kNone),                          \
      PROP(C, Notify, String, STRING, 0, kWrite, JOB, kNone),                                 \
      PROP(C, Owner, String, STRING, 0, 0, JOB, kNone),                                       \
      PROP(C, Priority, uint32, UINT32, 0, kWrite, JOB, kNone),                               \
      PROP(C, PercentComplete, uint16, UINT16, 0, 0, JOB, kNone),                             \
      PROP(C, DeleteOnCompletion, boolean, BOOLEAN, 0, kWrite, JOB, kNone),                   \
      PROP(C, ErrorCode, uint16, UINT16, 0, 0, JOB, kNone),                                   \
      PROP(C, ErrorDescription, String, STRING, 0, 0, JOB, kNone),                            \
      PROP(C, RecoveryAction, uint16, UINT16, 0, 0, JOB, kNone),                              \
      PROP(C, OtherRecoveryAction, String, STRING, 0, 0, JOB, kNone),                         \
      METH(KillJob, JOB, CIM_Job_KillJob_method)

// RequestStateChange and TimeOfLastStateChange share their names with features of
// CIM_EnabledLogicalElement but are separate declarations, since a job does not descend from that
// class; the method therefore has its own record. The text default is a CIM interval: eight digits
// of days, then 00 hours, 05 minutes and 00 seconds, so five minutes.
#define CONCRETE_JOB(C)                                                                       \
  PROP(C, InstanceID, String, STRING, 0, kKey, CJ, kNone),                                    \
      PROP(C, JobState, uint16, UINT16, 0, 0, CJ, kNone),                                     \
      PROP(C, TimeOfLastStateChange, Datetime, DATETIME, 0, 0, CJ, kNone),                    \
      PROP(C, TimeBeforeRemoval, Datetime, DATETIME, 0, kRequired | kWrite, CJ,               \
           text("00000000000500.000000:000")),                                                \
      METH(RequestStateChange, CJ, CIM_ConcreteJob_RequestStateChange_method),                \
      METH(GetError, CJ, CIM_ConcreteJob_GetError_method)

// Starts at index 0 with no inherited block, because the class has no superclass. The default of 0
// for ErrorSourceFormat is a real default and must not be replaced by kNone.
#define ERROR_FEATURES(C, E)                                                                  \
  PROP(C, ErrorType, uint16, UINT16, 0, 0, E, kNone),                                         \
      PROP(C, OtherErrorType, String, STRING, 0, 0, E, kNone),                                \
      PROP(C, OwningEntity, String, STRING, 0, kRequired, E, kNone),                          \
      PROP(C, MessageID, String, STRING, 0, kRequired, E, kNone),                             \
      PROP(C, Message, String, STRING, 0, kRequired, E, kNone),                               \
      PROP(C, MessageArguments, Array<String>, STRING, -1, 0, E, kNone),                      \
      PROP(C, PerceivedSeverity, uint16, UINT16, 0, kRequired, E, kNone),                     \
      PROP(C, ProbableCause, uint16, UINT16, 0, kRequired, E, kNone),                         \
      PROP(C, ProbableCauseDescription, String, STRING, 0, 0, E, kNone),                      \
      PROP(C, RecommendedActions, Array<String>, STRING, -1, 0, E, kNone),                    \
      PROP(C, ErrorSource, String, STRING, 0, 0, E, kNone),                                   \
      PROP(C, ErrorSourceFormat, uint16, UINT16, 0, 0, E, number(0)),                         \
      PROP(C, OtherErrorSourceFormat, String, STRING, 0, 0, E, kNone),                        \
      PROP(C, CIMStatusCode, uint32, UINT32, 0, kRequired, E, kNone),                         \
      PROP(C, CIMStatusCodeDescription, String, STRING, 0, 0, E, kNone)

// What one class record must hold. The feature count is written by hand next to the list itself,
// so that an entry dropped from a shared block is noticed rather than silently lowering the
// expectation.
struct ExpectedClass {
  const char* name;
  const Meta_Class* record;
  const char* super_class;
  std::uint32_t flags;
  std::size_t key_count;
  std::size_t feature_count;
  std::size_t size;
  // Worked out at compile time but reported by the class test, so a struct that lost its Instance
  // base is named in the test output.
  bool derives_from_instance;
  std::vector<Feature> features;
};

// The trailing arguments are feature blocks. Each expands to a comma-separated run of Feature
// values, and joined in order they form the list, so superclass blocks must come before those of
// the class itself.
#define EXPECTED_CLASS(C, SUPER, FLAGS, KEYS, COUNT, ...)                                        \
  ExpectedClass {                                                                               \
    #C, &C::static_meta_class, SUPER, FLAGS, KEYS, COUNT, sizeof(C),                        \
        std::is_base_of<Instance, C>::value, { __VA_ARGS__ }                                  \
  }

// Returns the expected record of each class in the repository. Lookups go by name, so the order of
// classes here is free, but the order of features within a class is compared index by index.
const std::vector<ExpectedClass>& expectedClasses() {
  // Built once, on first use, and never changed afterwards. findExpected hands out pointers into
  // this vector, and they stay valid because it lives until the program ends.
  static const std::vector<ExpectedClass> expected = {
      EXPECTED_CLASS(CIM_ManagedElement, nullptr, kClass | kAbstract, 0, 3,
                 MANAGED_ELEMENT(CIM_ManagedElement)),
      EXPECTED_CLASS(CIM_ManagedSystemElement, ME, kClass | kAbstract, 0, 13,
                 MANAGED_ELEMENT(CIM_ManagedSystemElement),
                 MANAGED_SYSTEM_ELEMENT(CIM_ManagedSystemElement, 0, MSE)),
      EXPECTED_CLASS(CIM_LogicalElement, MSE, kClass | kAbstract, 0, 13,
                 MANAGED_ELEMENT(CIM_LogicalElement),
                 MANAGED_SYSTEM_ELEMENT(CIM_LogicalElement, 0, MSE)),
      EXPECTED_CLASS(CIM_EnabledLogicalElement, "CIM_LogicalElement", kClass | kAbstract, 0, 21,
                 MANAGED_ELEMENT(CIM_EnabledLogicalElement),
                 MANAGED_SYSTEM_ELEMENT(CIM_EnabledLogicalElement, 0, MSE),
                 ENABLED_LOGICAL_ELEMENT(CIM_EnabledLogicalElement)),
      EXPECTED_CLASS(CIM_System, ELE, kClass | kAbstract, 2, 28, MANAGED_ELEMENT(CIM_System),
                 MANAGED_SYSTEM_ELEMENT(CIM_System, kKey, SYS),
                 ENABLED_LOGICAL_ELEMENT(CIM_System), SYSTEM(CIM_System, SYS)),
      EXPECTED_CLASS(CIM_ComputerSystem, SYS, kClass, 2, 33, MANAGED_ELEMENT(CIM_ComputerSystem),
                 MANAGED_SYSTEM_ELEMENT(CIM_ComputerSystem, kKey, SYS),
                 ENABLED_LOGICAL_ELEMENT(CIM_ComputerSystem), SYSTEM(CIM_ComputerSystem, CS),
                 COMPUTER_SYSTEM(CIM_ComputerSystem)),
      EXPECTED_CLASS(ZYPH_ComputerSystem, CS, kClass, 2, 33, MANAGED_ELEMENT(ZYPH_ComputerSystem),
                 MANAGED_SYSTEM_ELEMENT(ZYPH_ComputerSystem, kKey, SYS),
                 ENABLED_LOGICAL_ELEMENT(ZYPH_ComputerSystem), SYSTEM(ZYPH_ComputerSystem, CS),
                 COMPUTER_SYSTEM(ZYPH_ComputerSystem)),
      EXPECTED_CLASS(CIM_OperatingSystem, ELE, kClass, 4, 46, MANAGED_ELEMENT(CIM_OperatingSystem),
                 MANAGED_SYSTEM_ELEMENT(CIM_OperatingSystem, kKey, OS),
                 ENABLED_LOGICAL_ELEMENT(CIM_OperatingSystem),
                 OPERATING_SYSTEM(CIM_OperatingSystem)),
      EXPECTED_CLASS(ZYPH_OperatingSystem, OS, kClass, 4, 51, MANAGED_ELEMENT(ZYPH_OperatingSystem),
                 MANAGED_SYSTEM_ELEMENT(ZYPH_OperatingSystem, kKey, OS),
                 ENABLED_LOGICAL_ELEMENT(ZYPH_OperatingSystem),
                 OPERATING_SYSTEM(ZYPH_OperatingSystem),
                 ZYPH_OPERATING_SYSTEM(ZYPH_OperatingSystem)),
      EXPECTED_CLASS(CIM_Job, "CIM_LogicalElement", kClass | kAbstract, 0, 35,
                 MANAGED_ELEMENT(CIM_Job), MANAGED_SYSTEM_ELEMENT(CIM_Job, 0, MSE),
                 JOB_FEATURES(CIM_Job)),
      EXPECTED_CLASS(CIM_ConcreteJob, JOB, kClass, 1, 41, MANAGED_ELEMENT(CIM_ConcreteJob),
                 MANAGED_SYSTEM_ELEMENT(CIM_ConcreteJob, kRequired, CJ),
                 JOB_FEATURES(CIM_ConcreteJob), CONCRETE_JOB(CIM_ConcreteJob)),
      EXPECTED_CLASS(CIM_Error, nullptr, kIndication | kExperimental, 0, 15,
                 ERROR_FEATURES(CIM_Error, "CIM_Error")),
  };
  return expected;
}

// Returns null for a name that the tables lack; callers assert on that before using the result.
const ExpectedClass* findExpected(const std::string& name) {
  for (const ExpectedClass& wanted : expectedClasses()) {
    if (name == wanted.name) return &wanted;
  }
  return nullptr;
}

// Scans the repository itself rather than the tables, so a match is the very record the runtime is
// given. Names are compared by content, and null means that the class is not registered.
const Meta_Class* findClass(const std::string& name) {
  const Meta_Repository& repository = __meta_repository_463A59317CDA18208F9CA0350015C070;
  for (std::size_t i = 0; i < repository.num_meta_classes; ++i) {
    if (name == repository.meta_classes[i]->name) return repository.meta_classes[i];
  }
  return nullptr;
}

// Begins at the superclass, so a class is not its own ancestor. Records are compared by address.
// From CIM_System the walk passes CIM_EnabledLogicalElement, CIM_LogicalElement and
// CIM_ManagedSystemElement before it reaches CIM_ManagedElement; for a class without a superclass
// it returns false at once.
bool isAncestor(const Meta_Class* ancestor, const Meta_Class* of) {
  for (const Meta_Class* c = of->super_meta_class; c != nullptr; c = c->super_meta_class) {
    if (c == ancestor) return true;
  }
  return false;
}

// Where the null flag of a member of this type lies within the member.
std::size_t nullFlagOffset(std::uint16_t type, std::int16_t subscript) {
  // The tables hold arrays of just two element types, String and uint16, so anything that is not
  // STRING is measured as uint16. An array of a third type would need its own case here.
  if (subscript != 0) {
    return type == STRING ? offsetof(Property<Array<String>>, null)
                          : offsetof(Property<Array<uint16>>, null);
  }
  // The flag's place depends on the layout of each Property instantiation, so it is asked of the
  // matching type and not assumed to be the same for all.
  switch (type) {
    case BOOLEAN: return offsetof(Property<boolean>, null);
    case UINT8: return offsetof(Property<uint8>, null);
    case SINT8: return offsetof(Property<sint8>, null);
    case UINT16: return offsetof(Property<uint16>, null);
    case SINT16: return offsetof(Property<sint16>, null);
    case UINT32: return offsetof(Property<uint32>, null);
    case UINT64: return offsetof(Property<uint64>, null);
    case STRING: return offsetof(Property<String>, null);
    case DATETIME: return offsetof(Property<Datetime>, null);
  }
  // A type without a case is reported as a failure, but the helper still has to return something.
  // With 0 the caller goes on and reads the member's first byte, so a second failure may follow
  // from the same cause.
  ADD_FAILURE() << "unexpected type code " << type;
  return 0;
}

// Checks the default stored in a property record against the table. It returns void because the
// ASSERT macros need that, and a failed ASSERT leaves this helper while the calling test
// continues.
void expectDefaultCell(const Meta_Property& record, const Default& expected) {
  // Without a default the record must hold a null pointer, not a pointer to a zero cell.
  if (!expected.present) {
    EXPECT_EQ(nullptr, record.value) << record.name;
    return;
  }
  ASSERT_NE(nullptr, record.value) << record.name;
  // The cell carries no type of its own; the record's type code says how to read it, so each case
  // must use exactly that type's width.
  const void* cell = record.value;
  switch (record.type) {
    case UINT16:
      EXPECT_EQ(expected.number, *static_cast<const uint16*>(cell)) << record.name;
      break;
    case UINT32:
      EXPECT_EQ(expected.number, *static_cast<const uint32*>(cell)) << record.name;
      break;
    case DATETIME:
      // A date-time cell holds a pointer to the text rather than the text itself, hence one more
      // level of indirection than in the numeric cases.
      EXPECT_STREQ(expected.text, *static_cast<const char* const*>(cell)) << record.name;
      break;
    // Gives a clear failure if a default is added for a type that has no case above, such as a
    // boolean.
    default:
      ADD_FAILURE() << record.name << ": no default expected for type " << record.type;
  }
}

TEST(SchemaTest, RepositoryListsTheClassesSuperclassFirst) {
  const Meta_Repository& repository = __meta_repository_463A59317CDA18208F9CA0350015C070;
  // The exact order is expected, not just the set of names, so a newly registered class must be
  // inserted here at the position it has in the repository.
  const char* const expected[] = {
      "CIM_ManagedElement",        "CIM_ManagedSystemElement", "CIM_LogicalElement",
      "CIM_Job",                   "CIM_Error",                "CIM_ConcreteJob",
      "CIM_EnabledLogicalElement", "CIM_System",               "CIM_ComputerSystem",
      "ZYPH_ComputerSystem",       "CIM_OperatingSystem",      "ZYPH_OperatingSystem"};
  // Fatal, because the loop runs to the repository's count and would index past this array if the
  // repository were longer.
  ASSERT_EQ(std::size(expected), repository.num_meta_classes);
  for (std::size_t i = 0; i < repository.num_meta_classes; ++i) {
    const Meta_Class* c = repository.meta_classes[i];
    EXPECT_STREQ(expected[i], c->name);
    // The link must hold in both directions: the repository lists the class and the class points
    // back to this same repository.
    EXPECT_EQ(&repository, c->meta_repository) << c->name;
    // Follows the whole superclass chain, not just the direct parent. CIM_ConcreteJob at index 5,
    // for example, needs CIM_Job, CIM_LogicalElement, CIM_ManagedSystemElement and
    // CIM_ManagedElement, which stand at 3, 2, 1 and 0.
    for (const Meta_Class* s = c->super_meta_class; s != nullptr; s = s->super_meta_class) {
      // One past the last entry before the current class. The search covers just the earlier
      // entries, and std::find returns this pointer when the superclass is not among them.
      const Meta_Class* const* end = repository.meta_classes + i;
      EXPECT_NE(end, std::find(repository.meta_classes, end, s))
          << s->name << " is not listed before " << c->name;
    }
  }
}

// Takes the classes from the repository and looks each up in the tables, so a registered class
// without an expectation fails. The reverse case, a class missing from the repository, is caught
// by the list of names in the test before.
TEST(SchemaTest, ClassRecordsMatchTheClassTables) {
  const Meta_Repository& repository = __meta_repository_463A59317CDA18208F9CA0350015C070;
  for (std::size_t n = 0; n < repository.num_meta_classes; ++n) {
    const Meta_Class& c = *repository.meta_classes[n];
    SCOPED_TRACE(c.name);
    const ExpectedClass* wanted = findExpected(c.name);
    ASSERT_NE(nullptr, wanted);
    // Compares addresses: the record registered in the repository must be the same object as the
    // struct's static_meta_class, not a copy with equal contents.
    EXPECT_EQ(wanted->record, &c);
    EXPECT_TRUE(wanted->derives_from_instance);
    EXPECT_EQ(0u, c.refs);
    EXPECT_EQ(wanted->flags, c.flags);
    EXPECT_EQ(nullptr, c.meta_qualifiers);
    EXPECT_EQ(0u, c.num_meta_qualifiers);
    // Generic creation is handed a record and no struct type, so the size in the record has to
    // agree with the struct as compiled.
    EXPECT_EQ(wanted->size, c.size);
    if (wanted->super_class == nullptr) {
      EXPECT_EQ(nullptr, c.super_meta_class);
    } else {
      ASSERT_NE(nullptr, c.super_meta_class);
      EXPECT_STREQ(wanted->super_class, c.super_meta_class->name);
    }
    EXPECT_EQ(wanted->key_count, c.num_keys);
    // Guards the test's own data before it is used. For CIM_Job the blocks give 3 + 10 + 22
    // entries, which must equal the 35 written in its row.
    ASSERT_EQ(wanted->feature_count, wanted->features.size()) << "the expected table itself";
    // Fatal, since the loop below uses one index for the expected features, the record's features
    // and its locals.
    ASSERT_EQ(wanted->feature_count, c.num_meta_features);
    ASSERT_NE(nullptr, c.locals);

    // Counts the records that carry the key flag, to be compared with num_keys after the loop.
    std::size_t keys = 0;
    // Zero works as a start for the strict comparison below because the Instance header precedes
    // the properties, so no property sits at offset 0.
    std::size_t previous_offset = 0;
    for (std::size_t i = 0; i < c.num_meta_features; ++i) {
      const Feature& want = wanted->features[i];
      const Meta_Feature* got = c.meta_features[i];
      SCOPED_TRACE(want.name);
      ASSERT_NE(nullptr, got);
      EXPECT_STREQ(want.name, got->name);
      EXPECT_EQ(0u, got->refs);
      EXPECT_EQ(nullptr, got->meta_qualifiers);
      EXPECT_EQ(0u, got->num_meta_qualifiers);

      // Names are compared as strings, since comparing the two char pointers would test their
      // addresses.
      const bool local = std::string(want.declared_by) == c.name;
      EXPECT_EQ(local ? 1 : 0, c.locals[i].local);
      if (local) {
        // A local feature at an index the superclass also has is a redeclaration. Name in
        // CIM_System is one: it sits at index 4 with the key flag, so it must not reuse the
        // superclass's record, which lacks that flag. Indices beyond the superclass's count are
        // features new to this class and have nothing to differ from.
        if (c.super_meta_class != nullptr && i < c.super_meta_class->num_meta_features) {
          EXPECT_NE(c.super_meta_class->meta_features[i], got) << "an override needs its own record";
        }
      } else {
        // The declarer is the nearest class that declares the feature, which need not be the
        // direct superclass. Name in ZYPH_OperatingSystem comes from CIM_OperatingSystem, not from
        // CIM_ManagedSystemElement.
        const Meta_Class* declarer = findClass(want.declared_by);
        ASSERT_NE(nullptr, declarer);
        EXPECT_TRUE(isAncestor(declarer, &c));
        // Needed before the declarer's list is indexed. The same index fits both classes because
        // inherited features come first and keep their positions, redeclared ones included.
        ASSERT_LT(i, declarer->num_meta_features);
        EXPECT_EQ(declarer->meta_features[i], got) << "an inherited feature shares its record";
        EXPECT_EQ(1, declarer->locals[i].local);
      }

      if (want.method != nullptr) {
        // Method records are reached through Meta_Feature pointers in the class's list, so the
        // expected record is cast to the same type and the addresses are compared. The record's
        // contents are left to the method test.
        EXPECT_EQ(reinterpret_cast<const Meta_Feature*>(want.method), got);
        EXPECT_EQ(kMethod, got->flags);
        // Methods have no member in the instance, so the offset, type and default checks do not
        // apply, and previous_offset stays at the last property.
        continue;
      }
      const Meta_Property& p = *reinterpret_cast<const Meta_Property*>(got);
      // The whole mask is compared, so a stray flag fails as well as a missing one. READ is
      // expected on writable properties too; EnabledDefault, for example, must have PROPERTY, READ
      // and WRITE.
      EXPECT_EQ(kProperty | kRead | want.qualifiers, p.flags);
      EXPECT_EQ(want.type, p.type);
      EXPECT_EQ(want.subscript, p.subscript);
      // Holds the C++ type of the member to the table, while the checks before it hold the record
      // to the table; together they tie the record's type code to the struct.
      EXPECT_TRUE(want.exact_type) << "member type differs from the table";
      EXPECT_EQ(want.offset, p.offset) << "the record's offset is not the member's";
      // Compares the struct with itself from one property to the next. Strictly rising offsets
      // mean that the members are declared in the order of the feature list.
      EXPECT_LT(previous_offset, want.offset) << "the struct's members are not in feature order";
      previous_offset = want.offset;
      // A smaller offset would fall inside the Instance header, where writing the property would
      // overwrite the runtime's own fields.
      EXPECT_GE(p.offset, sizeof(Instance));
      EXPECT_LE(p.offset + want.size, c.size);
      expectDefaultCell(p, want.default_value);
      // Reads the flag from the record and not from the table, so the sum below tests that the
      // class record agrees with its own features. CIM_OperatingSystem must reach 4: Name,
      // CSCreationClassName, CSName and CreationClassName.
      if (p.flags & kKey) ++keys;
    }
    EXPECT_EQ(c.num_keys, keys);
  }
}

// One expected parameter of a method. A non-null referenced marks it as a reference and chooses
// which of the two record layouts the test reads.
struct Parameter {
  const char* name;
  // The complete mask, including PROPERTY or REFERENCE, unlike Feature::qualifiers, which leaves
  // out the flags common to properties.
  std::uint32_t flags;
  std::uint16_t type;             // for a property parameter
  const Meta_Class* referenced;   // for a reference parameter
  std::size_t offset;
  bool exact_type;
};

struct ExpectedMethod {
  const Meta_Method* record;
  const char* name;
  // Wider than the record's own field, which is a uint16; the two are compared by value.
  std::uint32_t return_type;
  std::size_t size;
  // The return value counts as a parameter here, so a method without arguments, such as Reboot,
  // still has one entry.
  std::vector<Parameter> parameters;  // return_value last
};

// Adds PROPERTY but not READ: a parameter record is expected to carry just its direction flags on
// top of its kind.
#define PARAM(S, M, CPP, TYPE, FLAGS) \
  Parameter { #M, kProperty | (FLAGS), TYPE, nullptr, offsetof(S, M), \
              std::is_same<decltype(S::M), Property<CPP>>::value }
// A reference parameter is a bare pointer to the class struct, not a Property, so it has no type
// code and its record names the class instead.
#define REF(S, M, CLASS, FLAGS) \
  Parameter { #M, kReference | (FLAGS), 0, &CLASS::static_meta_class, offsetof(S, M), \
              std::is_same<decltype(S::M), CLASS*>::value }
// The return value is an ordinary output property in the method's struct, with the member name
// return_value. Its type is stated here for that member and again in EXPECTED_METHOD for the
// method record, and both must be kept in step.
#define RETURN(S, CPP, TYPE) PARAM(S, return_value, CPP, TYPE, kOut)
#define EXPECTED_METHOD(S, NAME, RETURN_TYPE, ...) \
  ExpectedMethod { &S::static_meta_class, NAME, RETURN_TYPE, sizeof(S), { __VA_ARGS__ } }

TEST(SchemaTest, MethodRecordsMatchTheMethodTables) {
  // Short names for use in the macros below. The Ele and Job prefixes keep apart the two
  // RequestStateChange methods, whose records differ although they have the same method name.
  typedef CIM_EnabledLogicalElement_RequestStateChange_method EleRequestStateChange;
  typedef CIM_ComputerSystem_SetPowerState_method SetPowerState;
  typedef CIM_OperatingSystem_Reboot_method Reboot;
  typedef CIM_OperatingSystem_Shutdown_method Shutdown;
  typedef ZYPH_OperatingSystem_GetOVFEnvContent_method GetOVFEnvContent;
  typedef ZYPH_OperatingSystem_SetTimeZone_method SetTimeZone;
  typedef ZYPH_OperatingSystem_GetTimeZone_method GetTimeZone;
  typedef CIM_Job_KillJob_method KillJob;
  typedef CIM_ConcreteJob_RequestStateChange_method JobRequestStateChange;
  typedef CIM_ConcreteJob_GetError_method GetError;
  // Parameter names are matched exactly, including case: SetTimeZone takes TimeZone but
  // GetTimeZone takes Timezone. The two RequestStateChange entries differ in that the one for
  // enabled elements also returns a Job reference.
  const std::vector<ExpectedMethod> methods = {
      EXPECTED_METHOD(EleRequestStateChange, "RequestStateChange", UINT32,
                  PARAM(EleRequestStateChange, RequestedState, uint16, UINT16, kIn),
                  REF(EleRequestStateChange, Job, CIM_ConcreteJob, kOut),
                  PARAM(EleRequestStateChange, TimeoutPeriod, Datetime, DATETIME, kIn),
                  RETURN(EleRequestStateChange, uint32, UINT32)),
      EXPECTED_METHOD(SetPowerState, "SetPowerState", UINT32,
                  PARAM(SetPowerState, PowerState, uint32, UINT32, kIn),
                  PARAM(SetPowerState, Time, Datetime, DATETIME, kIn),
                  RETURN(SetPowerState, uint32, UINT32)),
      EXPECTED_METHOD(Reboot, "Reboot", UINT32, RETURN(Reboot, uint32, UINT32)),
      EXPECTED_METHOD(Shutdown, "Shutdown", UINT32, RETURN(Shutdown, uint32, UINT32)),
      EXPECTED_METHOD(GetOVFEnvContent, "GetOVFEnvContent", UINT16,
                  PARAM(GetOVFEnvContent, Content, String, STRING, kIn | kOut),
                  RETURN(GetOVFEnvContent, uint16, UINT16)),
      EXPECTED_METHOD(SetTimeZone, "SetTimeZone", UINT16,
                  PARAM(SetTimeZone, TimeZone, String, STRING, kIn),
                  RETURN(SetTimeZone, uint16, UINT16)),
      EXPECTED_METHOD(GetTimeZone, "GetTimeZone", UINT16,
                  PARAM(GetTimeZone, Timezone, String, STRING, kIn | kOut),
                  RETURN(GetTimeZone, uint16, UINT16)),
      EXPECTED_METHOD(KillJob, "KillJob", UINT32, PARAM(KillJob, DeleteOnKill, boolean, BOOLEAN, kIn),
                  RETURN(KillJob, uint32, UINT32)),
      EXPECTED_METHOD(JobRequestStateChange, "RequestStateChange", UINT32,
                  PARAM(JobRequestStateChange, RequestedState, uint16, UINT16, kIn),
                  PARAM(JobRequestStateChange, TimeoutPeriod, Datetime, DATETIME, kIn),
                  RETURN(JobRequestStateChange, uint32, UINT32)),
      EXPECTED_METHOD(GetError, "GetError", UINT32,
                  REF(GetError, Error, CIM_Error, kIn | kOut | kEmbedded),
                  RETURN(GetError, uint32, UINT32)),
  };

  for (const ExpectedMethod& wanted : methods) {
    const Meta_Method& m = *wanted.record;
    SCOPED_TRACE(wanted.name);
    EXPECT_EQ(0u, m.refs);
    // Exactly METHOD and no qualifier bits; direction flags belong to the parameters.
    EXPECT_EQ(kMethod, m.flags);
    EXPECT_STREQ(wanted.name, m.name);
    EXPECT_EQ(nullptr, m.meta_qualifiers);
    EXPECT_EQ(0u, m.num_meta_qualifiers);
    EXPECT_EQ(wanted.size, m.size);
    EXPECT_EQ(wanted.return_type, m.return_type);
    // Fatal, because the loop indexes the expected parameters up to the record's count.
    ASSERT_EQ(wanted.parameters.size(), m.num_meta_features);
    // Restarted for each method, since offsets are relative to that method's own struct.
    std::size_t previous_offset = 0;
    for (std::size_t i = 0; i < m.num_meta_features; ++i) {
      const Parameter& want = wanted.parameters[i];
      const Meta_Feature* got = m.meta_features[i];
      SCOPED_TRACE(want.name);
      // The record lists parameters in the order of the struct's members, which puts return_value
      // at the end of both.
      EXPECT_LT(previous_offset, want.offset) << "the struct's members are not in parameter order";
      previous_offset = want.offset;
      ASSERT_NE(nullptr, got);
      EXPECT_STREQ(want.name, got->name);
      EXPECT_EQ(want.flags, got->flags);
      EXPECT_EQ(0u, got->refs);
      EXPECT_EQ(nullptr, got->meta_qualifiers);
      EXPECT_EQ(0u, got->num_meta_qualifiers);
      EXPECT_TRUE(want.exact_type) << "member type differs from the table";
      // The record must be read as Meta_Reference or Meta_Property to match its kind. The choice
      // comes from the table, and the flags check above reports a record of the other kind.
      if (want.referenced != nullptr) {
        const Meta_Reference& r = *reinterpret_cast<const Meta_Reference*>(got);
        EXPECT_EQ(0, r.subscript);
        // Compared by address, so the parameter must refer to the registered record of the class,
        // such as CIM_ConcreteJob for Job.
        EXPECT_EQ(want.referenced, r.meta_class);
        EXPECT_EQ(want.offset, r.offset);
        // The member is one pointer wide, and all of it must fit in the method's struct.
        EXPECT_LE(r.offset + sizeof(void*), m.size);
      } else {
        const Meta_Property& p = *reinterpret_cast<const Meta_Property*>(got);
        EXPECT_EQ(want.type, p.type);
        EXPECT_EQ(0, p.subscript);
        EXPECT_EQ(want.offset, p.offset);
        EXPECT_GE(p.offset, sizeof(Instance));
        EXPECT_LT(p.offset, m.size);
        // Parameters have no defaults in these tables, so the default pointer must be null.
        EXPECT_EQ(nullptr, p.value);
      }
    }
  }
}

// Without defaults every property of a fresh instance is set (to zero); with defaults only those
// that the tables give a default are set, and every other one is null.
void expectNullFlags(const Instance* instance, bool defaults) {
  // The class is taken from the instance itself, which lets one helper serve typed and generic
  // instances alike. The expected features must match the record's features in number and order,
  // because both are read with the same index.
  const Meta_Class& c = *instance->meta_class;
  const ExpectedClass* wanted = findExpected(c.name);
  ASSERT_NE(nullptr, wanted);
  // Properties have different C++ types, so the null flags are reached by byte offset through the
  // class record instead of by member name.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(instance);
  for (std::size_t i = 0; i < c.num_meta_features; ++i) {
    const Meta_Feature* f = c.meta_features[i];
    // A method has no storage in the instance, so there is no flag to read.
    if (f->flags & kMethod) continue;
    const Meta_Property& p = *reinterpret_cast<const Meta_Property*>(f);
    // For RunMonth, which has no default, this is true without defaults and false with them; for
    // JobRunTimes, which defaults to 1, it is true both times.
    const bool set = !defaults || wanted->features[i].default_value.present;
    // The flag is 1 for null and 0 for set. Its address is the member's offset in the instance
    // plus the flag's offset within that member.
    EXPECT_EQ(set ? 0 : 1, bytes[p.offset + nullFlagOffset(p.type, p.subscript)])
        << c.name << "." << p.name;
  }
}

// A template so that the members are read by name from the struct type passed in, which also tests
// that the defaults arrived where that struct expects them. The numbers match those in
// ENABLED_LOGICAL_ELEMENT.
template <class C>
void expectEnabledDefaults(const C* instance) {
  EXPECT_EQ(5, instance->EnabledState.value);
  EXPECT_EQ(12, instance->RequestedState.value);
  EXPECT_EQ(2, instance->EnabledDefault.value);
  EXPECT_EQ(12, instance->TransitioningToState.value);
}

TEST(SchemaTest, CreateGivesZerosOrTheDefaults) {
  for (bool defaults : {false, true}) {
    SCOPED_TRACE(defaults ? "with defaults" : "without defaults");
    // The first two instances come from the structs' own create functions and the other two from
    // the generic one, which gets just a class record, so both ways of creating are covered.
    ZYPH_OperatingSystem* os = ZYPH_OperatingSystem::create(defaults);
    ZYPH_ComputerSystem* cs = ZYPH_ComputerSystem::create(defaults);
    Instance* job = create(&CIM_ConcreteJob::static_meta_class, defaults);
    Instance* error = create(&CIM_Error::static_meta_class, defaults);
    ASSERT_NE(nullptr, os);
    ASSERT_NE(nullptr, cs);
    ASSERT_NE(nullptr, job);
    ASSERT_NE(nullptr, error);
    // Checked before expectNullFlags, which finds the class and its expected features through this
    // pointer.
    EXPECT_EQ(&ZYPH_OperatingSystem::static_meta_class, os->meta_class);
    EXPECT_EQ(&ZYPH_ComputerSystem::static_meta_class, cs->meta_class);

    expectNullFlags(os, defaults);
    expectNullFlags(cs, defaults);
    expectNullFlags(job, defaults);
    expectNullFlags(error, defaults);
    if (defaults) {
      expectEnabledDefaults(os);
      expectEnabledDefaults(cs);
      // The generic create returns an Instance pointer, so the struct type must be put back to
      // read members by name. This is right only because the instance was made from the record of
      // that same class.
      const CIM_ConcreteJob* j = reinterpret_cast<const CIM_ConcreteJob*>(job);
      EXPECT_EQ(1u, j->JobRunTimes.value);
      // The default passes from text in the record into a Datetime and back through ascii(), and
      // must come out unchanged.
      EXPECT_EQ("00000000000500.000000:000", j->TimeBeforeRemoval.value.ascii());
      // A value of 0 alone cannot show that the default was applied. The null flag does, which
      // expectNullFlags expects to be clear here while properties without a default are null.
      EXPECT_EQ(0, reinterpret_cast<const CIM_Error*>(error)->ErrorSourceFormat.value);
    }

    // The instances belong to the test, and each pass of the loop makes new ones, so they are
    // released before the next pass.
    destroy(os);
    destroy(cs);
    destroy(job);
    destroy(error);
  }
}

// What the module relies on of the provider runtime's interface, as the real runtime has it: a
// runtime that drifts from these builds a module that misbehaves on an appliance.
TEST(SchemaTest, TheRuntimeInterfaceIsTheOneTheModuleIsWrittenFor) {
  // The exact type matters, not just its width. Where unsigned long is also 64 bits it is still a
  // different type with a different mangled name, so functions taking a uint64 would not link
  // against the runtime.
  static_assert(std::is_same<uint64, unsigned long long>::value, "uint64 mangles as the real one");
  static_assert(std::is_same<sint64, long long>::value, "sint64 mangles as the real one");
  static_assert(std::is_same<uint32, unsigned int>::value && std::is_same<sint32, int>::value, "");
  static_assert(std::is_same<boolean, bool>::value, "");
  static_assert(std::is_base_of<Instance, ZYPH_OperatingSystem>::value &&
                    std::is_base_of<Instance, ZYPH_OperatingSystem_GetTimeZone_method>::value &&
                    std::is_convertible<ZYPH_ComputerSystem*, Instance*>::value,
                "instances and method records derive from Instance");
  // Properties start after this header, so its size shifts the offset of each member that follows
  // it.
  static_assert(sizeof(Instance) == 24, "the instance header is 24 bytes");
  static_assert(offsetof(Instance, meta_class) == 8, "");
  // The locals array is indexed by feature number, so the size of an entry sets the stride with
  // which both sides must walk it.
  static_assert(sizeof(Meta_Feature_Local) == 1, "");
  static_assert(std::is_same<decltype(Meta_Class::size), uint32>::value, "");
  static_assert(std::is_same<decltype(Meta_Method::return_type), uint16>::value, "");
  static_assert(std::is_same<decltype(Meta_Property::value), const Meta_Value*>::value, "");

  // Each flag is paired with its bit number. The long long field lets the comparison with 1ll
  // shifted left work without overflow; KEY, at bit 21, must equal 2097152.
  const struct {
    long long flag;
    int bit;
  } flags[] = {{CIMPLE_FLAG_PROPERTY, 0},      {CIMPLE_FLAG_REFERENCE, 1},
               {CIMPLE_FLAG_METHOD, 2},        {CIMPLE_FLAG_CLASS, 3},
               {CIMPLE_FLAG_ABSTRACT, 4},      {CIMPLE_FLAG_EXPERIMENTAL, 15},
               {CIMPLE_FLAG_GAUGE, 16},        {CIMPLE_FLAG_IN, 18},
               {CIMPLE_FLAG_INDICATION, 19},   {CIMPLE_FLAG_KEY, 21},
               {CIMPLE_FLAG_OUT, 24},          {CIMPLE_FLAG_READ, 25},
               {CIMPLE_FLAG_REQUIRED, 26},     {CIMPLE_FLAG_WRITE, 30}};
  for (const auto& f : flags) EXPECT_EQ(f.flag, 1ll << f.bit) << "bit " << f.bit;
  // Kept out of the table because of the sign: bit 31 alone in a 32-bit int is a negative number
  // and would be sign-extended in the long long field. The cast to uint32 makes the comparison
  // hold whichever type the constant has.
  EXPECT_EQ(static_cast<uint32>(CIMPLE_FLAG_EMBEDDED_INSTANCE), 1u << 31);
  static_assert(std::is_same<decltype(CIMPLE_FLAG_KEY), int>::value, "flags are int constants");

  // These constants are compiled into the module as plain numbers, so a different numbering in the
  // runtime would not show up when linking. Success is 0 for each operation listed, and the
  // failure codes are nonzero and distinct.
  const struct {
    // An int, so that the status constants of different operations can share one table.
    int value;
    int expected;
  } statuses[] = {
      {LOAD_OK, 0},                        {LOAD_FAILED, 30},
      {UNLOAD_OK, 0},                      {UNLOAD_FAILED, 40},
      {GET_INSTANCE_OK, 0},                {GET_INSTANCE_NOT_FOUND, 60},
      {GET_INSTANCE_UNSUPPORTED, 61},      {ENUM_INSTANCES_OK, 0},
      {ENUM_INSTANCES_FAILED, 70},         {CREATE_INSTANCE_OK, 0},
      {CREATE_INSTANCE_DUPLICATE, 80},     {CREATE_INSTANCE_UNSUPPORTED, 81},
      {DELETE_INSTANCE_OK, 0},             {DELETE_INSTANCE_NOT_FOUND, 90},
      {DELETE_INSTANCE_UNSUPPORTED, 91},   {MODIFY_INSTANCE_OK, 0},
      {MODIFY_INSTANCE_NOT_FOUND, 100},    {MODIFY_INSTANCE_UNSUPPORTED, 101},
      {INVOKE_METHOD_OK, 0},               {INVOKE_METHOD_FAILED, 130},
      {INVOKE_METHOD_UNSUPPORTED, 131},
  };
  for (const auto& st : statuses) EXPECT_EQ(st.value, st.expected);
}

}  // namespace
