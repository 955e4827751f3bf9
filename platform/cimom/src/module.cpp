#include "cimom/module.h"

#include <dlfcn.h>
#include <strings.h>

#include <cstring>
#include <set>

#include "cimom/values.h"
#include "cimple/features.h"
#include "cmpi/cmpi.h"

namespace cimom {

using cimple::Instance;
using cimple::Meta_Class;
using cimple::Meta_Feature;
using cimple::Registration;

namespace {

typedef Registration* (*ModuleEntry)();

// Registrations beyond this many mean a list that loops.
const std::size_t kMaxRegistrations = 4096;

// The name of a CIM status code (DSP0200), for a status that comes without a message.
const char* statusName(int rc) {
  // A code without a case here reads "failed"; cimError still prints the number, so nothing is
  // lost.
  switch (rc) {
    case CMPI_RC_ERR_INVALID_PARAMETER: return "invalid parameter";
    case CMPI_RC_ERR_INVALID_CLASS: return "invalid class";
    case CMPI_RC_ERR_NOT_FOUND: return "not found";
    case CMPI_RC_ERR_NOT_SUPPORTED: return "not supported";
    case CMPI_RC_ERR_METHOD_NOT_FOUND: return "method not found";
    default: return "failed";
  }
}

// The provider's own message wins over the standard name. A missing instance without a message
// gives "get <path>: CIM error 6 (not found)".
std::string cimError(const std::string& request, const CMPIStatus& status) {
  return request + ": CIM error " + std::to_string(status.rc) + " (" +
         (status.msg ? status.msg : statusName(status.rc)) + ")";
}

// Callback for the enumerate calls. `data` has to be the address of a vector of InstancePtr, and
// the pointer stored there takes over the instance.
void collect(Instance* instance, void* data) {
  static_cast<std::vector<InstancePtr>*>(data)->emplace_back(instance);
}

// Gives an interface object back to the adapter when it goes out of scope.
template <class MI>
class Borrowed {
 public:
  explicit Borrowed(MI* mi) : m_mi(mi) {}
  ~Borrowed() {
    // The guard is needed because interfaceFrom may return null, and callers wrap that result
    // before they test it.
    if (m_mi) m_mi->ft->cleanup(m_mi, nullptr);
  }
  // A copy would call cleanup a second time on the same object.
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  MI* get() const { return m_mi; }

 private:
  MI* m_mi;
};

// The interface object that the factory function `make` of `r` hands out (`kind` "instance" or
// "method"); null, with `error` set, when there is no factory or it hands out nothing.
template <class MI>
MI* interfaceFrom(void* make, const Registration* r, const char* kind, Error& error) {
  // Sets no error itself: the null comes from Module::factory, which has already recorded the
  // missing symbol.
  if (!make) return nullptr;
  // A module's factory: broker, context and status pointer in, the interface object out.
  typedef void* (*Factory)(void* broker, void* context, void* status);
  MI* mi = static_cast<MI*>(reinterpret_cast<Factory>(make)(nullptr, nullptr, nullptr));
  if (!mi) {
    fail(error, ErrorKind::kRequest,
         std::string("provider ") + r->provider_name + " gave no " + kind + " interface");
  }
  return mi;
}

// What invoke passes through the untyped data pointer of invokeMethod to fillParameters. It points
// at the caller's parameters and error, so it is valid only during that call.
struct FillRequest {
  const std::vector<NamedValue>* params;
  std::string method;
  Error* error;
};

// Sets the in-parameters of a method record from their text; refuses unknown parameters, those
// given twice or that are not in-parameters, and values that do not parse.
int fillParameters(Instance* record, void* data) {
  FillRequest* request = static_cast<FillRequest*>(data);
  cimple::Feature_List features = cimple::features_of(record);
  // Holds descriptions rather than names. Lookup ignores case, so "Speed" and "speed" lead to the
  // same entry and the second one is caught as a duplicate.
  std::set<const Meta_Feature*> given;
  for (const NamedValue& param : *request->params) {
    const Meta_Feature* feature = findMember(features.items, features.count, param.first);
    // The return value is a member of the method record like the parameters, so it has to be ruled
    // out by name. Comparing feature->name catches it in whatever case the caller wrote it.
    if (!feature || std::strcmp(feature->name, "return_value") == 0) {
      fail(*request->error, ErrorKind::kUnknownName,
           "method " + request->method + " has no parameter " + param.first);
      return CMPI_RC_ERR_INVALID_PARAMETER;
    }
    if (!given.insert(feature).second) {
      fail(*request->error, ErrorKind::kBadValue,
           std::string("parameter ") + feature->name + " is given twice");
      return CMPI_RC_ERR_INVALID_PARAMETER;
    }
    if (!(feature->flags & CIMPLE_FLAG_IN)) {
      fail(*request->error, ErrorKind::kBadValue,
           std::string(feature->name) + " is not an in-parameter of " + request->method);
      return CMPI_RC_ERR_INVALID_PARAMETER;
    }
    // Has to come before parseValue: findMember yields properties and references, and the cast to
    // Meta_Property below holds only for the former.
    if (cimple::is_reference(feature)) {
      fail(*request->error, ErrorKind::kBadValue,
           std::string("the reference parameter ") + feature->name + " cannot be given as text");
      return CMPI_RC_ERR_INVALID_PARAMETER;
    }
    std::string message;
    if (!parseValue(reinterpret_cast<const cimple::Meta_Property*>(feature), param.second,
                    cimple::member_of(record, feature), message)) {
      fail(*request->error, ErrorKind::kBadValue, message);
      return CMPI_RC_ERR_INVALID_PARAMETER;
    }
  }
  return CMPI_RC_OK;
}

// A new instance of `meta_class` with the properties that `values` names set from their text,
// every other property null. Every key must be given, each name once, and only keys unless
// `keys_only` is false. False with `error` set: kUnknownName for a name that is no property of
// the class; kBadValue for a name that is not a key (with `keys_only`), is given twice, a key
// that is missing or a value that does not parse.
bool instanceFrom(const Meta_Class* meta_class, const std::vector<NamedValue>& values,
                  bool keys_only, InstancePtr& out, Error& error) {
  // Built in a local pointer and moved to `out` at the very end, so a refused value frees the
  // half-filled instance and leaves `out` as it was.
  InstancePtr instance(cimple::create(meta_class, false));
  cimple::nullify_properties(instance.get());
  std::set<const Meta_Feature*> given;
  for (const NamedValue& value : values) {
    const Meta_Feature* feature =
        findMember(meta_class->meta_features, meta_class->num_meta_features, value.first);
    if (!feature)
      return fail(error, ErrorKind::kUnknownName,
                  std::string("class ") + meta_class->name + " has no property " + value.first);
    // Tested before parsing, so a non-key in a key list is reported as such even when its value is
    // malformed too.
    if (keys_only && !cimple::is_key(feature))
      return fail(error, ErrorKind::kBadValue,
                  std::string(feature->name) + " is not a key of " + meta_class->name);
    // Keeps references away from the cast to Meta_Property further down.
    if (!cimple::is_property(feature))
      return fail(error, ErrorKind::kBadValue,
                  std::string("the reference ") + feature->name + " cannot be given as text");
    if (!given.insert(feature).second)
      return fail(error, ErrorKind::kBadValue,
                  std::string(cimple::is_key(feature) ? "key " : "property ") + feature->name +
                      " is given twice");
    std::string message;
    if (!parseValue(reinterpret_cast<const cimple::Meta_Property*>(feature), value.second,
                    cimple::member_of(instance.get(), feature), message))
      return fail(error, ErrorKind::kBadValue, message);
  }
  // Runs after all values are taken in, since keys may come in whatever order. It applies without
  // `keys_only` too, because modify needs the keys to say which instance it changes.
  for (std::size_t i = 0; i < meta_class->num_meta_features; ++i) {
    const Meta_Feature* feature = meta_class->meta_features[i];
    if (cimple::is_key(feature) && !given.count(feature))
      return fail(error, ErrorKind::kBadValue,
                  std::string("key ") + feature->name + " of " + meta_class->name + " is missing");
  }
  out = std::move(instance);
  return true;
}

}  // namespace

// Walks up from `meta_class`, which counts as its own ancestor. Descriptions are compared by
// address, not by name, and a null `meta_class` gives false.
bool isA(const Meta_Class* meta_class, const Meta_Class* ancestor) {
  for (; meta_class; meta_class = meta_class->super_meta_class)
    if (meta_class == ancestor) return true;
  return false;
}

// Finds a property or reference by name, ignoring case, and returns null when there is none.
// Methods in the same list are passed over, so a method's name is not accepted as a member. The
// first match wins.
const Meta_Feature* findMember(const Meta_Feature* const* features, std::size_t count,
                               const std::string& name) {
  for (std::size_t i = 0; i < count; ++i) {
    const Meta_Feature* feature = features[i];
    if ((cimple::is_property(feature) || cimple::is_reference(feature)) &&
        strcasecmp(feature->name, name.c_str()) == 0)
      return feature;
  }
  return nullptr;
}

// Takes over the handle, which the destructor closes. It has to be non-null, which open checks
// first.
Module::Module(void* handle, std::string path) : m_handle(handle), m_path(std::move(path)) {}

// May unmap the library, so registrations and class descriptions obtained through this object must
// not be used afterwards.
Module::~Module() { dlclose(m_handle); }

std::unique_ptr<Module> Module::open(const std::string& path, Error& error) {
  // A bare file name means the file in the working directory, not a search of the library path.
  std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  // Clears an older error, so that the text read after a failure belongs to this dlopen.
  dlerror();
  // RTLD_NOW makes a module with unresolved functions fail here instead of in the middle of a
  // request. RTLD_LOCAL keeps its symbols from resolving references in libraries loaded later,
  // which matters as modules share the entry name cimple_module.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    fail(error, ErrorKind::kLoad,
         "module " + path + " does not load: " + (reason ? reason : "unknown reason"));
    return nullptr;
  }
  // Owns the handle from here on, so returning null after a bad registration list also closes the
  // library.
  std::unique_ptr<Module> module(new Module(handle, path));
  if (!module->readRegistrations(error)) return nullptr;
  return module;
}

bool Module::readRegistrations(Error& error) {
  ModuleEntry entry = reinterpret_cast<ModuleEntry>(dlsym(m_handle, "cimple_module"));
  if (!entry)
    return fail(error, ErrorKind::kLoad, "module " + m_path + " exports no cimple_module");
  std::set<const Meta_Class*> seen;
  for (Registration* r = entry(); r; r = r->next) {
    if (m_registrations.size() == kMaxRegistrations)
      return fail(error, ErrorKind::kLoad, "module " + m_path + " has a looping provider list");
    if (!r->proc || !r->meta_class || !r->provider_name)
      return fail(error, ErrorKind::kLoad, "module " + m_path + " has an incomplete registration");
    m_registrations.push_back(r);
    const cimple::Meta_Repository* repository = nullptr;
    r->proc(r, cimple::OPERATION_GET_REPOSITORY, &repository, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr);
    if (repository) {
      for (std::size_t i = 0; i < repository->num_meta_classes; ++i)
        if (seen.insert(repository->meta_classes[i]).second)
          m_classes.push_back(repository->meta_classes[i]);
    } else {
      // Without a repository, the provider's class and its ancestors, superclasses first.
      std::vector<const Meta_Class*> chain;
      for (const Meta_Class* c = r->meta_class; c; c = c->super_meta_class)
        chain.insert(chain.begin(), c);
      for (const Meta_Class* c : chain)
        if (seen.insert(c).second) m_classes.push_back(c);
    }
  }
  return true;
}

// Looks a class up by name, ignoring case; null when the module does not know it. A class found
// here need not have a provider, as a repository can list others.
const Meta_Class* Module::findClass(const std::string& name) const {
  for (const Meta_Class* meta_class : m_classes)
    if (strcasecmp(meta_class->name, name.c_str()) == 0) return meta_class;
  return nullptr;
}

// Matches the exact class, not a subclass, and the first registration wins when several name the
// same class.
const Registration* Module::providerOf(const Meta_Class* meta_class) const {
  for (const Registration* r : m_registrations)
    if (r->meta_class == meta_class) return r;
  return nullptr;
}

// providerOf for requests on a single class: the same lookup, but a null result comes with `error`
// set, so callers just return false.
const Registration* Module::servingProvider(const Meta_Class* meta_class, Error& error) const {
  const Registration* r = providerOf(meta_class);
  if (!r)
    fail(error, ErrorKind::kUnknownName,
         std::string("no provider serves class ") + meta_class->name);
  return r;
}

// Joins provider name and suffix into the symbol: "Fan_Provider" with "_Create_InstanceMI" gives
// "Fan_Provider_Create_InstanceMI". The lookup happens per request, so a missing method factory
// does not stop a module from loading or enumerating.
void* Module::factory(const Registration* registration, const char* suffix, Error& error) const {
  std::string symbol = std::string(registration->provider_name) + suffix;
  void* function = dlsym(m_handle, symbol.c_str());
  if (!function) fail(error, ErrorKind::kLoad, "module " + m_path + " exports no " + symbol);
  return function;
}

bool Module::enumerate(const Meta_Class* meta_class, std::vector<InstancePtr>& out, Error& error) {
  return enumerateBy(meta_class, false, out, error);
}

bool Module::enumerateNames(const Meta_Class* meta_class, std::vector<InstancePtr>& out,
                            Error& error) {
  return enumerateBy(meta_class, true, out, error);
}

// Asks each provider whose class is `meta_class` or derives from it, so enumerating a base class
// also returns subclass instances. Results are appended to `out`; when a later provider fails,
// those already collected stay there.
bool Module::enumerateBy(const Meta_Class* meta_class, bool names, std::vector<InstancePtr>& out,
                         Error& error) {
  bool served = false;
  for (const Registration* r : m_registrations) {
    if (!isA(r->meta_class, meta_class)) continue;
    served = true;
    // Declared inside the loop, so each interface object is given back before the next provider's
    // is made.
    Borrowed<CMPIInstanceMI> mi(interfaceFrom<CMPIInstanceMI>(
        factory(r, "_Create_InstanceMI", error), r, "instance", error));
    if (!mi.get()) return false;
    const CMPIInstanceMIFT* ft = mi.get()->ft;
    CMPIStatus status = names ? ft->enumerateInstanceNames(mi.get(), nullptr, collect, &out)
                              : ft->enumerateInstances(mi.get(), nullptr, collect, &out);
    if (status.rc != CMPI_RC_OK)
      return fail(error, ErrorKind::kRequest,
                  cimError(std::string("enumerate ") + r->meta_class->name, status));
  }
  // Tells a class that nobody serves from one that is served but has no instances; the latter
  // succeeds with nothing added.
  if (!served)
    return fail(error, ErrorKind::kUnknownName,
                std::string("no provider serves class ") + meta_class->name + " or a subclass");
  return true;
}

bool Module::get(const Meta_Class* meta_class, const std::vector<NamedValue>& keys,
                 InstancePtr& out, Error& error) {
  const Registration* r = servingProvider(meta_class, error);
  if (!r) return false;
  InstancePtr model;
  if (!instanceFrom(meta_class, keys, true, model, error)) return false;
  Borrowed<CMPIInstanceMI> mi(
      interfaceFrom<CMPIInstanceMI>(factory(r, "_Create_InstanceMI", error), r, "instance", error));
  if (!mi.get()) return false;
  Instance* found = nullptr;
  CMPIStatus status = mi.get()->ft->getInstance(mi.get(), nullptr, model.get(), &found);
  if (status.rc != CMPI_RC_OK)
    return fail(error, ErrorKind::kRequest, cimError("get " + objectPath(model.get()), status));
  out.reset(found);
  return true;
}

bool Module::modify(const Meta_Class* meta_class, const std::vector<NamedValue>& values,
                    Error& error) {
  const Registration* r = servingProvider(meta_class, error);
  if (!r) return false;
  InstancePtr instance;
  if (!instanceFrom(meta_class, values, false, instance, error)) return false;
  Borrowed<CMPIInstanceMI> mi(
      interfaceFrom<CMPIInstanceMI>(factory(r, "_Create_InstanceMI", error), r, "instance", error));
  if (!mi.get()) return false;
  // The path and the new values travel in the same instance.
  CMPIStatus status = mi.get()->ft->modifyInstance(mi.get(), nullptr, nullptr, instance.get(),
                                                   instance.get(), nullptr);
  if (status.rc != CMPI_RC_OK)
    return fail(error, ErrorKind::kRequest,
                cimError("modify " + objectPath(instance.get()), status));
  return true;
}

bool Module::invoke(const Meta_Class* meta_class, const std::vector<NamedValue>& keys,
                    const std::string& method, const std::vector<NamedValue>& params,
                    InstancePtr& out, Error& error) {
  const Registration* r = servingProvider(meta_class, error);
  if (!r) return false;
  const cimple::Meta_Method* meta_method = cimple::find_method(meta_class, method.c_str());
  if (!meta_method)
    return fail(error, ErrorKind::kUnknownName,
                std::string("class ") + meta_class->name + " has no method " + method);
  InstancePtr self;
  if (!keys.empty() && !instanceFrom(meta_class, keys, true, self, error)) return false;
  Borrowed<CMPIMethodMI> mi(
      interfaceFrom<CMPIMethodMI>(factory(r, "_Create_MethodMI", error), r, "method", error));
  if (!mi.get()) return false;
  Error fill_error;
  FillRequest request{&params, meta_method->name, &fill_error};
  Instance* record = nullptr;
  CMPIStatus status = mi.get()->ft->invokeMethod(mi.get(), nullptr, self.get(), meta_method->name,
                                                 fillParameters, &request, &record);
  if (status.rc != CMPI_RC_OK) {
    if (fill_error.kind != ErrorKind::kNone) {
      error = fill_error;
      return false;
    }
    return fail(
        error, ErrorKind::kRequest,
        cimError(std::string("invoke ") + meta_class->name + "." + meta_method->name, status));
  }
  out.reset(record);
  return true;
}

}  // namespace cimom
