// The module's requests, made of the loaded module in the host sandbox over the sample appliance,
// either straight through the CMPI tables of the runtime's adapter (instances and method records
// built from raw bytes) or through the object manager's text layer (paths and values as people
// write them). Whatever comes: nothing crashes; each request answers only a status the module
// documents; a supported method runs only on the class or on a path that names the served
// instance (keys as an enumeration gives them: class and host names in any letter case, the OS
// name exactly), and on any other path fails (CIM_ERR_FAILED) with nothing run; the shutdown
// command runs only for an accepted Reboot or Shutdown; /etc changes only when SetTimeZone
// accepts a zone, which is then the zone read back. Each input runs on a Debian or a Red Hat
// layout, as it asks.
//
// Input, in pieces cut at "\n%%\n":
//   0. the request, words apart: `cmpi LAYOUT OP CLASS [METHOD [PATH-CLASS]]` or
//      `text LAYOUT OP [METHOD]`; LAYOUT `debian` or `redhat`; OP one of enumerate, names, get,
//      create, delete, modify, query, invoke (text: get, modify, invoke)
//   1. cmpi: the path's keys, a line each, NAME=VALUE (no line at all: the class); text: the path
//   2. the method's parameters, or the properties of a modify, a line each, NAME=VALUE
//   3. the property list of a modify, a name a line
#include <dlfcn.h>
#include <ftw.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cimom/module.h"
#include "cimom/path.h"
#include "cimom/values.h"
#include "cimple/cimple.h"
#include "cimple/features.h"
#include "cmpi/cmpi.h"
#include "fuzz_support.h"
#include "host_setup.h"
#include "testing.h"

namespace fs = boost::filesystem;
using cimple::Instance;
using cimple::Meta_Class;
using cimple::Meta_Feature;
using cimple::Property;
using cimple::String;
using zyph_testing::readFile;
using zyph_testing::writeFile;

namespace {

const char kOsClass[] = "ZYPH_OperatingSystem";
const char kLocaltime[] = "/etc/localtime";
const char kZoneTarget[] = "/usr/share/zoneinfo/Etc/UTC";

typedef void* (*Factory)(void* broker, void* context, void* status);

struct Served {
  std::unique_ptr<cimom::Module> module;
  void* handle = nullptr;  // the same library, for its factories
  std::string host;        // the keys of the operating system's instance
  std::string osName;
  std::string timezone;  // the zone files as the run starts
  std::string clock;
};

Served& served() {
  static Served s;
  return s;
}

// ---- the host -----------------------------------------------------------------------------

bool asciiEqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0 &&
         std::strlen(a.c_str()) == a.size();
}

// Every entry of /etc with its kind, size, times and link target: a file written, even with the
// same bytes, shows.
std::string* g_state = nullptr;
int recordEntry(const char* path, const struct stat* info, int, struct FTW*) {
  std::ostringstream line;
  line << path << ' ' << info->st_mode << ' ' << info->st_ino << ' ' << info->st_size << ' '
       << info->st_mtim.tv_sec << '.' << info->st_mtim.tv_nsec << ' ' << info->st_ctim.tv_sec << '.'
       << info->st_ctim.tv_nsec;
  if (S_ISLNK(info->st_mode)) {
    char target[4096];
    const ssize_t length = readlink(path, target, sizeof target);
    if (length > 0) line << " -> " << std::string(target, static_cast<std::size_t>(length));
  }
  *g_state += line.str() + "\n";
  return 0;
}
std::string etcState() {
  std::string state;
  g_state = &state;
  nftw("/etc", recordEntry, 16, FTW_PHYS);
  g_state = nullptr;
  return state;
}

// The first entry of /etc that differs between two states, for the report of a broken promise.
std::string firstDifference(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  std::string x, y;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, x));
    const bool moreB = static_cast<bool>(std::getline(b, y));
    if (!moreA && !moreB) return std::string();
    if (!moreA || !moreB || x != y)
      return "\n  before: " + (moreA ? x : "-") + "\n  after:  " + (moreB ? y : "-");
  }
}

// True when /etc is as `before` recorded it; otherwise stops the run, saying where it differs.
void expectEtcAsBefore(const std::string& before, const char* promise) {
  const std::string after = etcState();
  FUZZ_CHECK(after == before, promise + firstDifference(before, after));
}

const char* shutdownLog() { return std::getenv("ZYPH_SANDBOX_SHUTDOWN_LOG"); }

void useLayout(bool redhat) {
  boost::system::error_code ignored;
  if (redhat) {
    fs::remove_all("/etc/network", ignored);
    fs::create_directories("/etc/sysconfig/network-scripts");
  } else {
    fs::remove_all("/etc/sysconfig/network-scripts", ignored);
    fs::create_directories("/etc/network");
  }
}

// Puts the zone back as the run found it, after a request that set one.
void restoreZone() {
  writeFile("/etc/timezone", served().timezone);
  writeFile("/etc/sysconfig/clock", served().clock);
  ::unlink(kLocaltime);
  FUZZ_CHECK(::symlink(kZoneTarget, kLocaltime) == 0, "cannot link /etc/localtime");
}

void setUp() {
  zyph_fuzz::requireSandbox("requests_fuzz");
  zyph_fuzz::quietLogs();
  setenv("ZYPH_LOG_LEVEL", "none", 1);  // the module's own copy of the logging facility
  zyph_testing::installSampleAppliance();
  writeFile("/etc/timezone", "Etc/UTC\n");
  writeFile("/etc/sysconfig/clock", "ZONE=\"Etc/UTC\"\nUTC=true\n");
  Served& s = served();
  s.timezone = readFile("/etc/timezone");
  s.clock = readFile("/etc/sysconfig/clock");
  restoreZone();
  ::unlink(shutdownLog());

  cimom::Error error;
  s.module = cimom::Module::open(ZYPH_MODULE_PATH, error);
  FUZZ_CHECK(s.module != nullptr, "the module does not load: " + error.message);
  s.handle = dlopen(ZYPH_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
  FUZZ_CHECK(s.handle != nullptr, "the module is not loaded");
  std::vector<cimom::InstancePtr> names;
  FUZZ_CHECK(
      s.module->enumerateNames(s.module->findClass(kOsClass), names, error) && names.size() == 1,
      "the operating system is not enumerated: " + error.message);
  const auto* os = names[0].get();
  const Meta_Class* meta = os->meta_class;
  for (std::size_t i = 0; i < meta->num_meta_features; ++i) {
    const Meta_Feature* f = meta->meta_features[i];
    if (!cimple::is_key(f)) continue;
    const auto* key = static_cast<const Property<String>*>(cimple::member_of(os, f));
    if (std::strcmp(f->name, "CSName") == 0) s.host = key->value.c_str();
    if (std::strcmp(f->name, "Name") == 0) s.osName = key->value.c_str();
  }
  FUZZ_CHECK(!s.host.empty() && !s.osName.empty(), "the served instance has no host or name");
}

// ---- input --------------------------------------------------------------------------------

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// NAME=VALUE lines; a line without '=' is skipped.
std::vector<cimom::NamedValue> namedValues(const std::string& text) {
  std::vector<cimom::NamedValue> result;
  std::string::size_type start = 0;
  while (start < text.size()) {
    std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const std::string::size_type equals = line.find('=');
    if (equals != std::string::npos)
      result.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    start = end + 1;
  }
  return result;
}

// ---- what the module promises -------------------------------------------------------------

enum class MethodKind { kUnknown, kRefused, kReboot, kShutdown, kSetZone, kGetZone };

// What a method of the provider's class is, found as the runtime finds it (its name up to a zero
// byte, letter case ignored).
MethodKind kindOf(const Meta_Class* providerClass, const std::string& method) {
  const cimple::Meta_Method* found = cimple::find_method(providerClass, method.c_str());
  if (!found) return MethodKind::kUnknown;
  if (std::strcmp(providerClass->name, kOsClass) != 0) return MethodKind::kRefused;
  const struct {
    const char* name;
    MethodKind kind;
  } table[] = {{"Reboot", MethodKind::kReboot},
               {"Shutdown", MethodKind::kShutdown},
               {"SetTimeZone", MethodKind::kSetZone},
               {"GetTimeZone", MethodKind::kGetZone}};
  for (const auto& row : table)
    if (std::strcmp(row.name, found->name) == 0) return row.kind;
  return MethodKind::kRefused;
}

// The four keys of an operating-system path, each absent or a value (the text that reaches the
// provider, or for the text layer the text asked for).
struct OsKeys {
  bool given[4] = {false, false, false, false};
  std::string value[4];
};
const char* const kOsKeyNames[4] = {"CreationClassName", "CSCreationClassName", "CSName", "Name"};

// Whether a supported method may act on the path: the class, or the served instance.
bool namesServed(const OsKeys& keys) {
  if (!keys.given[0] && !keys.given[1] && !keys.given[2] && !keys.given[3]) return true;
  for (bool given : keys.given)
    if (!given) return false;
  return asciiEqualIgnoringCase(keys.value[0], kOsClass) &&
         asciiEqualIgnoringCase(keys.value[1], "ZYPH_ComputerSystem") &&
         asciiEqualIgnoringCase(keys.value[2], served().host) && keys.value[3] == served().osName;
}

// The zone that the module reads now, through its own method on the class.
std::string zoneReadBack() {
  cimom::Error error;
  cimom::InstancePtr record;
  Served& s = served();
  FUZZ_CHECK(s.module->invoke(s.module->findClass(kOsClass), {}, "GetTimeZone", {}, record, error),
             "GetTimeZone on the class fails: " + error.message);
  const Meta_Feature* zone = cimom::findMember(cimple::features_of(record.get()).items,
                                               cimple::features_of(record.get()).count, "Timezone");
  const auto* value = static_cast<const Property<String>*>(cimple::member_of(record.get(), zone));
  return value->null ? std::string() : std::string(value->value.c_str());
}

// What a method call did to the host, against what it may do. `ran` is whether the module
// carried the method out (success status); `zone` the zone asked for by SetTimeZone, null when
// the parameter was not given; `zoneSet` whether return_value said it was set.
void checkHost(MethodKind kind, bool accepted, bool ran, const std::string* zone, bool zoneSet,
               const std::string& etcBefore) {
  const bool shutdownRan = zyph_fuzz::exists(shutdownLog());
  if (accepted && ran && (kind == MethodKind::kReboot || kind == MethodKind::kShutdown)) {
    FUZZ_CHECK(readFile(shutdownLog()) ==
                   (kind == MethodKind::kReboot ? "-r -t 5 now\n" : "-h -t 5 now\n"),
               "an accepted Reboot or Shutdown ran another command");
    ::unlink(shutdownLog());
  } else {
    FUZZ_CHECK(!shutdownRan, "the shutdown command ran for a request that does not ask it");
  }
  if (accepted && ran && kind == MethodKind::kSetZone && zoneSet) {
    FUZZ_CHECK(zone != nullptr && zoneReadBack() == *zone,
               "a zone was set other than the one asked");
    restoreZone();
    return;
  }
  expectEtcAsBefore(etcBefore, "/etc changed without an accepted zone");
}

// ---- straight through the CMPI tables -----------------------------------------------------

template <class MI>
struct Interface {
  MI* mi;
  explicit Interface(const cimple::Registration* r, const char* suffix) {
    const std::string name = std::string(r->provider_name) + suffix;
    Factory make = reinterpret_cast<Factory>(dlsym(served().handle, name.c_str()));
    FUZZ_CHECK(make != nullptr, "a factory is missing: " + name);
    mi = static_cast<MI*>(make(nullptr, nullptr, nullptr));
    FUZZ_CHECK(mi != nullptr && mi->ft != nullptr, "a factory gave no interface: " + name);
  }
  ~Interface() { mi->ft->cleanup(mi, nullptr); }
};

// Sets each named property or parameter of `instance` that parses as its type; only
// in-parameters of a method record (`record`), as an object manager sends them.
void fillFrom(Instance* instance, const std::vector<cimom::NamedValue>& values, bool record) {
  const cimple::Feature_List features = cimple::features_of(instance);
  for (const cimom::NamedValue& value : values) {
    const Meta_Feature* f = cimom::findMember(features.items, features.count, value.first);
    if (!f || !cimple::is_property(f) || std::strcmp(f->name, "return_value") == 0) continue;
    if (record && !(f->flags & CIMPLE_FLAG_IN)) continue;
    std::string ignored;
    cimom::parseValue(reinterpret_cast<const cimple::Meta_Property*>(f), value.second,
                      cimple::member_of(instance, f), ignored);
  }
}

struct Fill {
  const std::vector<cimom::NamedValue>* params = nullptr;
  bool zoneGiven = false;
  std::string zone;  // what the record holds
};

int fillRecord(Instance* record, void* data) {
  Fill* fill = static_cast<Fill*>(data);
  fillFrom(record, *fill->params, true);
  const cimple::Feature_List features = cimple::features_of(record);
  if (const Meta_Feature* f = cimom::findMember(features.items, features.count, "TimeZone")) {
    const auto* zone = static_cast<const Property<String>*>(cimple::member_of(record, f));
    fill->zoneGiven = zone->null == 0;
    fill->zone = zone->value.c_str();
  }
  return CMPI_RC_OK;
}

std::uint16_t returnValue(const Instance* record, bool& null) {
  const cimple::Feature_List features = cimple::features_of(record);
  const Meta_Feature* f = features.items[features.count - 1];
  FUZZ_CHECK(std::strcmp(f->name, "return_value") == 0, "a method record ends otherwise");
  const auto* p = reinterpret_cast<const cimple::Meta_Property*>(f);
  if (p->type == cimple::UINT16) {
    const auto* v = static_cast<const Property<std::uint16_t>*>(cimple::member_of(record, f));
    null = v->null != 0;
    return v->value;
  }
  const auto* v = static_cast<const Property<std::uint32_t>*>(cimple::member_of(record, f));
  null = v->null != 0;
  return static_cast<std::uint16_t>(v->value);
}

void cmpiInvoke(const cimple::Registration* r, const Meta_Class* pathClass,
                const std::string& method, const std::string& keyText,
                const std::vector<cimom::NamedValue>& params) {
  std::unique_ptr<Instance, cimom::InstanceDeleter> path;
  OsKeys keys;
  if (!keyText.empty()) {
    path.reset(cimple::create(pathClass, false));
    cimple::nullify_properties(path.get());
    fillFrom(path.get(), namedValues(keyText), false);
    for (int i = 0; i < 4; ++i) {
      const cimple::Feature_List features = cimple::features_of(path.get());
      const Meta_Feature* f = cimom::findMember(features.items, features.count, kOsKeyNames[i]);
      if (!f || !cimple::is_key(f)) continue;
      const auto* key = static_cast<const Property<String>*>(cimple::member_of(path.get(), f));
      keys.given[i] = key->null == 0;
      keys.value[i] = key->value.c_str();
    }
  }
  const MethodKind kind = kindOf(r->meta_class, method);
  const bool foreignClass = path && strcasecmp(pathClass->name, r->meta_class->name) != 0;
  const bool accepted = !foreignClass && namesServed(keys);
  const std::string before = etcState();

  Interface<CMPIMethodMI> mi(r, "_Create_MethodMI");
  Fill fill;
  fill.params = &params;
  Instance* record = nullptr;
  const CMPIStatus status = mi.mi->ft->invokeMethod(mi.mi, nullptr, path.get(), method.c_str(),
                                                    fillRecord, &fill, &record);
  std::unique_ptr<Instance, cimom::InstanceDeleter> owned(record);
  FUZZ_CHECK((status.rc == CMPI_RC_OK) == (record != nullptr), "a record without success, or none");

  bool resultNull = true;
  std::uint16_t result = record ? returnValue(record, resultNull) : 0;
  if (foreignClass) {
    FUZZ_CHECK(status.rc == CMPI_RC_ERR_FAILED, "a path of another class is not refused as failed");
  } else if (kind == MethodKind::kUnknown) {
    FUZZ_CHECK(status.rc == CMPI_RC_ERR_METHOD_NOT_FOUND,
               "an unknown method is not answered as such");
  } else if (kind == MethodKind::kRefused) {
    FUZZ_CHECK(status.rc == CMPI_RC_ERR_NOT_SUPPORTED, "a refused method answers otherwise");
  } else if (!accepted) {
    FUZZ_CHECK(status.rc == CMPI_RC_ERR_FAILED,
               "a method on a path that names no served instance is not refused as failed");
  } else {
    FUZZ_CHECK(status.rc == CMPI_RC_OK, "a method on the class or the served instance fails");
    FUZZ_CHECK(!resultNull && (result == 0 || result == 1), "a return_value other than 0 or 1");
  }
  const bool ran = status.rc == CMPI_RC_OK;
  checkHost(kind, accepted, ran, fill.zoneGiven ? &fill.zone : nullptr, ran && result == 0, before);
}

// A modify of an instance of `meta` holding `values`, with the property list `list` (a name a
// line); the guard answers every modify itself.
void cmpiModify(const cimple::Registration* r, const Meta_Class* meta,
                const std::vector<cimom::NamedValue>& values, const std::string& list) {
  Interface<CMPIInstanceMI> mi(r, "_Create_InstanceMI");
  std::unique_ptr<Instance, cimom::InstanceDeleter> instance(cimple::create(meta, false));
  cimple::nullify_properties(instance.get());
  fillFrom(instance.get(), values, false);
  std::vector<std::string> names;
  std::istringstream lines(list);
  for (std::string name; std::getline(lines, name);) names.push_back(name);
  std::vector<const char*> properties;
  for (const std::string& name : names) properties.push_back(name.c_str());
  properties.push_back(nullptr);
  const CMPIStatus status = mi.mi->ft->modifyInstance(mi.mi, nullptr, nullptr, instance.get(),
                                                      instance.get(), properties.data());
  FUZZ_CHECK(status.rc == CMPI_RC_ERR_NOT_SUPPORTED, "a modify answers other than not supported");
}

void cmpiRequest(const std::vector<std::string>& request, const std::vector<std::string>& parts) {
  if (request.size() < 4) return;
  Served& s = served();
  const Meta_Class* meta = s.module->findClass(request[3]);
  const cimple::Registration* r = meta ? s.module->providerOf(meta) : nullptr;
  if (!r) return;
  const std::string& op = request[2];
  const std::string keyText = parts.size() > 1 ? parts[1] : std::string();
  const std::vector<cimom::NamedValue> values =
      namedValues(parts.size() > 2 ? parts[2] : std::string());
  if (op == "invoke") {
    if (request.size() < 5) return;
    const Meta_Class* pathClass =
        request.size() > 5 ? s.module->findClass(request[5]) : r->meta_class;
    if (!pathClass) return;
    cmpiInvoke(r, pathClass, request[4], keyText, values);
    return;
  }

  const std::string before = etcState();
  Interface<CMPIInstanceMI> mi(r, "_Create_InstanceMI");
  std::unique_ptr<Instance, cimom::InstanceDeleter> path(cimple::create(r->meta_class, false));
  cimple::nullify_properties(path.get());
  fillFrom(path.get(), namedValues(keyText), false);
  std::vector<Instance*> delivered;
  CMPIInstanceSink sink = [](Instance* instance, void* data) {
    static_cast<std::vector<Instance*>*>(data)->push_back(instance);
  };
  if (op == "enumerate" || op == "names") {
    const CMPIStatus status =
        op == "names" ? mi.mi->ft->enumerateInstanceNames(mi.mi, nullptr, sink, &delivered)
                      : mi.mi->ft->enumerateInstances(mi.mi, nullptr, sink, &delivered);
    FUZZ_CHECK(status.rc == CMPI_RC_OK && delivered.size() == 1, "an enumeration fails");
  } else if (op == "get") {
    Instance* found = nullptr;
    const CMPIStatus status = mi.mi->ft->getInstance(mi.mi, nullptr, path.get(), &found);
    FUZZ_CHECK(status.rc == CMPI_RC_OK || status.rc == CMPI_RC_ERR_NOT_FOUND,
               "a get answers other than found or not found");
    FUZZ_CHECK((status.rc == CMPI_RC_OK) == (found != nullptr),
               "a get's instance and status disagree");
    if (found) delivered.push_back(found);
  } else if (op == "create" || op == "delete" || op == "query") {
    CMPIStatus status{};
    if (op == "create")
      status = mi.mi->ft->createInstance(mi.mi, nullptr, nullptr, path.get(), path.get());
    if (op == "delete") status = mi.mi->ft->deleteInstance(mi.mi, nullptr, nullptr, path.get());
    if (op == "query")
      status = mi.mi->ft->execQuery(mi.mi, nullptr, sink, &delivered, keyText.c_str(), "WQL");
    FUZZ_CHECK(status.rc == CMPI_RC_ERR_NOT_SUPPORTED, "a refused operation answers otherwise");
  } else if (op == "modify") {
    std::vector<cimom::NamedValue> all = namedValues(keyText);
    all.insert(all.end(), values.begin(), values.end());
    cmpiModify(r, r->meta_class, all, parts.size() > 3 ? parts[3] : std::string());
  } else {
    return;
  }
  for (Instance* instance : delivered) cimple::destroy(instance);
  FUZZ_CHECK(!zyph_fuzz::exists(shutdownLog()), "the shutdown command ran for an instance request");
  expectEtcAsBefore(before, "/etc changed by an instance request");
}

// ---- through the text layer ---------------------------------------------------------------

void textRequest(const std::vector<std::string>& request, const std::vector<std::string>& parts) {
  if (request.size() < 3 || parts.size() < 2) return;
  Served& s = served();
  cimom::ObjectPath path;
  std::string error;
  if (!cimom::parseObjectPath(parts[1], path, error)) return;
  // The tool refuses every namespace but the one the classes are registered in.
  if (!cimom::inServedNamespace(path)) return;
  const std::string& className = path.class_name;
  const std::vector<cimom::NamedValue>& keys = path.keys;
  const Meta_Class* meta = s.module->findClass(className);
  if (!meta) return;
  std::vector<cimom::NamedValue> values;
  for (cimom::NamedValue& value : namedValues(parts.size() > 2 ? parts[2] : std::string())) {
    std::string text;
    if (!cimom::unquoteValue(value.second, text, error)) return;
    values.emplace_back(value.first, text);
  }
  const std::string before = etcState();
  const std::string& op = request[2];
  cimom::Error failure;
  cimom::InstancePtr out;
  if (op == "get") {
    if (s.module->get(meta, keys, out, failure)) {
      FUZZ_CHECK(out != nullptr, "a get succeeded with no instance");
    } else {
      FUZZ_CHECK(failure.kind != cimom::ErrorKind::kRequest ||
                     failure.message.find("CIM error 6 (not found)") != std::string::npos,
                 "a get fails other than not found: " + failure.message);
    }
  } else if (op == "modify") {
    // Sent through the tables: the tool's modify holds nothing more than its text layer.
    const cimple::Registration* r = s.module->providerOf(meta);
    if (!r) return;
    values.insert(values.end(), keys.begin(), keys.end());
    cmpiModify(r, meta, values, parts.size() > 3 ? parts[3] : std::string());
  } else if (op == "invoke" && request.size() >= 4) {
    const cimple::Registration* r = s.module->providerOf(meta);
    if (!r) return;
    const MethodKind kind = kindOf(r->meta_class, request[3]);
    // The keys as asked for: a value with a zero byte is no CIM string, and names nothing.
    OsKeys asked;
    bool zeroByte = false;
    for (const cimom::NamedValue& key : keys) {
      zeroByte = zeroByte || key.second.find('\0') != std::string::npos;
      for (int i = 0; i < 4; ++i) {
        if (strcasecmp(key.first.c_str(), kOsKeyNames[i]) == 0) {
          asked.given[i] = true;
          asked.value[i] = key.second;
        }
      }
    }
    // A path of a superclass with keys is no path of the provider's class; the class alone is.
    const bool accepted =
        (keys.empty() || std::strcmp(meta->name, kOsClass) == 0) && !zeroByte && namesServed(asked);
    const std::string* zone = nullptr;
    for (const cimom::NamedValue& value : values)
      if (strcasecmp(value.first.c_str(), "TimeZone") == 0) zone = &value.second;
    const bool ran = s.module->invoke(meta, keys, request[3], values, out, failure);
    bool zoneSet = false;
    if (ran) {
      bool null = true;
      zoneSet = returnValue(out.get(), null) == 0 && !null;
      FUZZ_CHECK(kind != MethodKind::kRefused && kind != MethodKind::kUnknown,
                 "a refused or unknown method ran");
      FUZZ_CHECK(accepted, "a method ran on a path that names no served instance");
    } else if (failure.kind == cimom::ErrorKind::kRequest) {
      FUZZ_CHECK(failure.message.find("CIM error 1 (failed)") != std::string::npos ||
                     failure.message.find("CIM error 7 (not supported)") != std::string::npos,
                 "a method fails other than failed or not supported: " + failure.message);
      FUZZ_CHECK(kind == MethodKind::kRefused || !accepted,
                 "a method on the class or the served instance fails: " + failure.message);
    }
    checkHost(kind, accepted, ran, zone, zoneSet, before);
    return;
  } else {
    return;
  }
  FUZZ_CHECK(!zyph_fuzz::exists(shutdownLog()), "the shutdown command ran for an instance request");
  expectEtcAsBefore(before, "/etc changed by an instance request");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = (setUp(), true);
  (void)ready;
  const std::vector<std::string> parts = zyph_fuzz::pieces(data, size, 4);
  if (parts.empty()) return 0;
  const std::vector<std::string> request = words(parts[0]);
  if (request.size() < 3 || (request[1] != "debian" && request[1] != "redhat")) return 0;
  useLayout(request[1] == "redhat");
  if (request[0] == "cmpi") cmpiRequest(request, parts);
  if (request[0] == "text") textRequest(request, parts);
  return 0;
}
