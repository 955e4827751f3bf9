// A provider module loaded by path, and the requests that an object manager makes of it.
// Failures: false or null, with an Error (error.h) saying what went wrong; nothing is printed.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cimom/error.h"
#include "cimom/path.h"
#include "cimple/cimple.h"

namespace cimom {

// Destroys an instance with the runtime's destroy.
struct InstanceDeleter {
  void operator()(cimple::Instance* instance) const { cimple::destroy(instance); }
};
// An instance or method record that the caller owns. Its meta records live in the module, so it
// must be destroyed before the Module it came from.
typedef std::unique_ptr<cimple::Instance, InstanceDeleter> InstancePtr;

// A loaded provider module. Every request obtains the provider's interface object from the
// module's factory function and gives it back before returning, so the runtime creates and loads
// the provider for each request and unloads and destroys it afterwards; nothing stays open
// between requests but the library itself. Not safe for concurrent use.
class Module {
 public:
  // Loads the library at `path` (dlopen) and reads its registrations through cimple_module and
  // each provider's repository. Null with `error` (kLoad) set when the library does not load (the
  // message holds dlerror's text) or does not export cimple_module.
  static std::unique_ptr<Module> open(const std::string& path, Error& error);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The providers' registrations, in the module's list order.
  const std::vector<const cimple::Registration*>& registrations() const { return m_registrations; }
  // The classes of the providers' repositories, each once, in repository order.
  const std::vector<const cimple::Meta_Class*>& classes() const { return m_classes; }
  // The class named `name` (letter case ignored), or null.
  const cimple::Meta_Class* findClass(const std::string& name) const;
  // The registration of the provider that serves exactly `meta_class`, or null.
  const cimple::Registration* providerOf(const cimple::Meta_Class* meta_class) const;

  // Appends to `out` the instances of `meta_class` and of its subclasses, from every provider of
  // one of them. False with `error` set when no provider serves any of them (kUnknownName), or a
  // provider fails (kRequest; `out` then holds what came before).
  bool enumerate(const cimple::Meta_Class* meta_class, std::vector<InstancePtr>& out, Error& error);
  // The same through the providers' instance-name requests: each instance in `out` has only its
  // key properties set.
  bool enumerateNames(const cimple::Meta_Class* meta_class, std::vector<InstancePtr>& out,
                      Error& error);

  // Gets the instance of `meta_class` whose keys `keys` gives by name. Every key must be given,
  // once, and nothing else; the values parse as the keys' types. False with `error` set:
  // kUnknownName when no provider serves the class or a name is not one of its properties;
  // kBadValue when a name is not a key, a key is missing or given twice, or a value does not
  // parse; kLoad when the module lacks the factory; kRequest when the provider fails or finds no
  // such instance (the CIM status and the path asked for in the message).
  bool get(const cimple::Meta_Class* meta_class, const std::vector<NamedValue>& keys,
           InstancePtr& out, Error& error);

  // Asks the provider of `meta_class` to modify the instance whose keys `values` gives to the
  // other properties it gives. Every key must be given; each name once. False with `error` set as
  // for get; kRequest when the provider fails or refuses the request.
  bool modify(const cimple::Meta_Class* meta_class, const std::vector<NamedValue>& values,
              Error& error);

  // Invokes `method` (letter case ignored) of `meta_class` with the in-parameters `params`, on the
  // instance whose keys `keys` gives (as for get; empty for the class itself); `out` receives the
  // method record with return_value and the out-parameters. False with `error` set: as for get
  // for the keys; kUnknownName when no provider serves the class, it has no such method, or the
  // method has no parameter of a given name; kBadValue when a parameter is given twice, is not an
  // in-parameter, is a reference, or its value does not parse as its type; kLoad when the module
  // lacks the factory; kRequest when the provider fails or refuses the call (the CIM status in the
  // message).
  bool invoke(const cimple::Meta_Class* meta_class, const std::vector<NamedValue>& keys,
              const std::string& method, const std::vector<NamedValue>& params, InstancePtr& out,
              Error& error);

 private:
  Module(void* handle, std::string path);
  bool readRegistrations(Error& error);
  bool enumerateBy(const cimple::Meta_Class* meta_class, bool names, std::vector<InstancePtr>& out,
                   Error& error);
  // providerOf, or null with `error` (kUnknownName) set.
  const cimple::Registration* servingProvider(const cimple::Meta_Class* meta_class,
                                              Error& error) const;
  // The factory function `suffix` ("_Create_InstanceMI" or "_Create_MethodMI") of `registration`.
  void* factory(const cimple::Registration* registration, const char* suffix, Error& error) const;

  void* m_handle;
  std::string m_path;
  std::vector<const cimple::Registration*> m_registrations;
  std::vector<const cimple::Meta_Class*> m_classes;
};

// True when `meta_class` is `ancestor` or derives from it.
bool isA(const cimple::Meta_Class* meta_class, const cimple::Meta_Class* ancestor);

// The property or reference feature of `meta_class` (or parameter of a method) named `name`,
// letter case ignored; null when there is none.
const cimple::Meta_Feature* findMember(const cimple::Meta_Feature* const* features,
                                       std::size_t count, const std::string& name);

}  // namespace cimom
