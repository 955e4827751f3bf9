#include "ZYPH_OperatingSystem_Provider.h"

#include <sys/sysinfo.h>

#include <string>
#include <vector>

#include "method_path.h"
#include "timezone.h"
#include "zyph/log.h"
#include "zyph/resource.h"
#include "zyph/util.h"

// Defined outside the namespace to match the extern declaration in the header. Initializers of
// globals in other source files must not use it, because C++ does not fix the order between files.
ZYPH::ServiceProvider g_systemService("system");

namespace cimple {

namespace {

const char kOsClass[] = "ZYPH_OperatingSystem";
const char kCsClass[] = "ZYPH_ComputerSystem";
const char kVendorProperty[] = "os.vendor";
const char kMajorVersionProperty[] = "os.vermajor";
const char kMinorVersionProperty[] = "os.verminor";
// An absolute path, so that the command found does not depend on PATH. The two commands differ
// only in -h, which brings the system down, and -r, which restarts it.
const char kShutdownCommand[] = "/sbin/shutdown -h -t 5 now";
const char kRebootCommand[] = "/sbin/shutdown -r -t 5 now";

// The operating system's name and version as the "system" service records them, read as one
// group: each of the service's files is checked for changes once.
struct OsIdentity {
  std::string vendor;   // empty when not found
  std::string version;  // "major.minor"; the major alone without a minor; empty without a major
};

// The position in the vector ties each answer to its name, so the indexes below must stay in step.
// A major of "6" and a minor of "4" give "6.4"; a minor without a major is ignored, because it is
// looked at only once the major was found.
OsIdentity readOsIdentity() {
  std::vector<ZYPH::PropertyQuery> queries(3);
  queries[0].name = kVendorProperty;
  queries[1].name = kMajorVersionProperty;
  queries[2].name = kMinorVersionProperty;
  g_systemService.getProperties(queries);
  // These refer into the vector and are taken after the call that fills it; the vector must not be
  // resized while they are in use.
  const ZYPH::PropertyQuery& vendor = queries[0];
  const ZYPH::PropertyQuery& major = queries[1];
  const ZYPH::PropertyQuery& minor = queries[2];
  OsIdentity identity;
  if (vendor.found) identity.vendor = vendor.value;
  if (major.found) identity.version = minor.found ? major.value + "." + minor.value : major.value;
  return identity;
}

// Converts `count` blocks of `unit` bytes to units of 1024 bytes, rounding down. The cast comes
// before the multiplication so that the product has 64 bits: 2097152 blocks of 4096 bytes are
// 8589934592 bytes, giving 8388608, where a 32-bit product would wrap to 0.
uint64 kilobytes(unsigned long count, unsigned int unit) {
  return (static_cast<uint64>(count) * unit) >> 10;
}

// True when `self` is the class or names the served instance, keys as an enumeration gives them
// now: class names and the host name without regard to letter case, the OS name exactly.
// Otherwise logs the refusal of `method` on that path.
bool actsOn(const ZYPH_OperatingSystem* self, const char* method) {
  if (self == nullptr) return true;
  const PathKey keys[] = {
      {"CreationClassName", &self->CreationClassName, true},
      {"CSCreationClassName", &self->CSCreationClassName, true},
      {"CSName", &self->CSName, true},
      {"Name", &self->Name, false},
  };
  const std::size_t count = sizeof keys / sizeof keys[0];
  if (isClassPath(keys, count)) return true;
  const std::string served[] = {kOsClass, kCsClass, ZYPH::Resource::getComputerName(),
                                readOsIdentity().vendor};
  if (namesInstance(keys, served, count)) return true;
  logForeignPath(method, self->meta_class->name, keys, count);
  return false;
}

// Folds any nonzero result into 1, so that return_value is only ever 0 or 1.
uint32 runShutdown(const char* command) {
  return ZYPH::Util::execute_no_wait(command) == 0 ? 0 : 1;
}

}  // namespace

Load_Status ZYPH_OperatingSystem_Provider::load() { return LOAD_OK; }

Unload_Status ZYPH_OperatingSystem_Provider::unload() { return UNLOAD_OK; }

Get_Instance_Status ZYPH_OperatingSystem_Provider::get_instance(const ZYPH_OperatingSystem*,
                                                                ZYPH_OperatingSystem*&) {
  return GET_INSTANCE_UNSUPPORTED;
}

Enum_Instances_Status ZYPH_OperatingSystem_Provider::enum_instances(
    const ZYPH_OperatingSystem*, Enum_Instances_Handler<ZYPH_OperatingSystem>* handler) {
  ZYPH_OperatingSystem* instance = ZYPH_OperatingSystem::create(true);
  instance->CreationClassName.set(kOsClass);
  instance->CSCreationClassName.set(kCsClass);
  instance->Caption.set("Operating System");
  instance->OSType.set(36);
  instance->CSName.set(ZYPH::Resource::getComputerName().c_str());

  const OsIdentity identity = readOsIdentity();
  instance->Name.set(identity.vendor.c_str());
  instance->Version.set(identity.version.c_str());

  // The time stamps carry the offset of the host's zone at their instant, which the runtime
  // writes after the local wall-clock time of that instant.
  const HostClock::Reading clock = m_clock.read();
  instance->LocalDateTime.set(Datetime(clock.now.usec, clock.now.offset));
  instance->CurrentTimeZone.set(static_cast<sint16>(clock.now.offset));
  if (clock.booted) instance->LastBootUpTime.set(Datetime(clock.boot.usec, clock.boot.offset));

  struct sysinfo stats;
  if (sysinfo(&stats) == 0) {
    instance->NumberOfProcesses.set(stats.procs);
    instance->TotalSwapSpaceSize.set(kilobytes(stats.totalswap, stats.mem_unit));
    instance->TotalVisibleMemorySize.set(kilobytes(stats.totalram, stats.mem_unit));
    instance->FreePhysicalMemory.set(kilobytes(stats.freeram, stats.mem_unit));
  }

  instance->RunningInOVFEnv.set(false);
  instance->OVFEnvContentAvailable.set(false);
  handler->handle(instance);
  return ENUM_INSTANCES_OK;
}

Create_Instance_Status ZYPH_OperatingSystem_Provider::create_instance(ZYPH_OperatingSystem*) {
  return CREATE_INSTANCE_UNSUPPORTED;
}

Delete_Instance_Status ZYPH_OperatingSystem_Provider::delete_instance(const ZYPH_OperatingSystem*) {
  return DELETE_INSTANCE_UNSUPPORTED;
}

Modify_Instance_Status ZYPH_OperatingSystem_Provider::modify_instance(const ZYPH_OperatingSystem*,
                                                                      const ZYPH_OperatingSystem*) {
  return MODIFY_INSTANCE_UNSUPPORTED;
}

Invoke_Method_Status ZYPH_OperatingSystem_Provider::RequestStateChange(const ZYPH_OperatingSystem*,
                                                                       const Property<uint16>&,
                                                                       CIM_ConcreteJob*&,
                                                                       const Property<Datetime>&,
                                                                       Property<uint32>&) {
  return INVOKE_METHOD_UNSUPPORTED;
}

Invoke_Method_Status ZYPH_OperatingSystem_Provider::Reboot(const ZYPH_OperatingSystem* self,
                                                           Property<uint32>& return_value) {
  if (!actsOn(self, "Reboot")) return INVOKE_METHOD_FAILED;
  return_value.set(runShutdown(kRebootCommand));
  return INVOKE_METHOD_OK;
}

Invoke_Method_Status ZYPH_OperatingSystem_Provider::Shutdown(const ZYPH_OperatingSystem* self,
                                                             Property<uint32>& return_value) {
  if (!actsOn(self, "Shutdown")) return INVOKE_METHOD_FAILED;
  return_value.set(runShutdown(kShutdownCommand));
  return INVOKE_METHOD_OK;
}

Invoke_Method_Status ZYPH_OperatingSystem_Provider::GetOVFEnvContent(const ZYPH_OperatingSystem*,
                                                                     Property<String>&,
                                                                     Property<uint16>&) {
  return INVOKE_METHOD_UNSUPPORTED;
}

Invoke_Method_Status ZYPH_OperatingSystem_Provider::SetTimeZone(const ZYPH_OperatingSystem* self,
                                                                const Property<String>& TimeZone,
                                                                Property<uint16>& return_value) {
  if (!actsOn(self, "SetTimeZone")) return INVOKE_METHOD_FAILED;
  // A request without the parameter names no zone: whatever text its value holds was not sent.
  if (TimeZone.null != 0) {
    ZYPH_LOG_ERROR("SetTimezone: The TimeZone parameter is missing, Cannot set the timezone.");
    return_value.set(1);
    return INVOKE_METHOD_OK;
  }
  return_value.set(Timezone::setSystemTimezone(TimeZone.value.c_str()) != 0 ? 0 : 1);
  return INVOKE_METHOD_OK;
}

Invoke_Method_Status ZYPH_OperatingSystem_Provider::GetTimeZone(const ZYPH_OperatingSystem* self,
                                                                Property<String>& Timezone,
                                                                Property<uint16>& return_value) {
  if (!actsOn(self, "GetTimeZone")) return INVOKE_METHOD_FAILED;
  std::string zone = ::Timezone::getSystemTimezone();
  if (zone.empty()) {
    return_value.set(1);
    return INVOKE_METHOD_OK;
  }
  Timezone.set(zone.c_str());
  return_value.set(0);
  return INVOKE_METHOD_OK;
}

}  // namespace cimple
