/*
 * Sends requests to a provider as raw calls of its registration's single `proc` function, each
 * with an operation code and untyped arguments. The module's entry function gives the head of a
 * linked list of registrations; a Provider is built on one of them, keeps the object pointer that
 * the create operation stores, and passes it with each later request. Enumerated instances come
 * back through a callback into the caller's Enumeration, which then owns them.
 */
#include "module_harness.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace module_testing {

// RTLD_NOW makes an unresolved symbol fail here instead of at some later call. The handle is never
// closed, so registrations and function pointers taken from the module stay valid after the Module
// object is gone.
Module::Module() : m_handle(dlopen(ZYPH_MODULE_PATH, RTLD_NOW | RTLD_LOCAL)), m_head(nullptr) {
  if (m_handle == nullptr) {
    std::fprintf(stderr, "cannot load the module: %s\n", dlerror());
    std::abort();
  }
  typedef cimple::Registration* (*ModuleEntry)();
  ModuleEntry entry = reinterpret_cast<ModuleEntry>(symbol("cimple_module"));
  if (entry == nullptr) std::abort();
  m_head = entry();
}

void* Module::symbol(const char* name) const { return dlsym(m_handle, name); }

const cimple::Registration* Module::registration(const std::string& provider) const {
  for (const cimple::Registration* r = m_head; r != nullptr; r = r->next) {
    if (provider == r->provider_name) return r;
  }
  return nullptr;
}

Provider::Provider(const cimple::Registration* registration)
    : m_registration(registration), m_provider(nullptr) {
  // Create stores the new object through `&m_provider`, the slot in which later requests pass the
  // object itself. Load is sent only when create returned 0, since it needs that object.
  if (m_registration->proc(m_registration, cimple::OPERATION_CREATE_PROVIDER, &m_provider, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0 ||
      call(cimple::OPERATION_LOAD) != 0) {
    throw std::runtime_error("provider does not start");
  }
}

Provider::~Provider() {
  call(cimple::OPERATION_UNLOAD);
  m_registration->proc(m_registration, cimple::OPERATION_DESTROY_PROVIDER, m_provider, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

int Provider::call(int operation, void* arg1, void* arg2, void* arg3) {
  return m_registration->proc(m_registration, operation, m_provider, arg1, arg2, arg3, nullptr,
                              nullptr, nullptr, nullptr);
}

Provider::Enumeration::~Enumeration() {
  for (cimple::Instance* instance : instances) cimple::destroy(instance);
}

namespace {

bool collect(cimple::Instance* instance, cimple::Enum_Instances_Status status, void* data) {
  Provider::Enumeration* into = static_cast<Provider::Enumeration*>(data);
  into->statuses.push_back(status);
  if (instance == nullptr) {
    into->closed = true;
    return true;
  }
  // Stored before the throw below, so that Enumeration's destructor still destroys an instance
  // whose callback failed.
  into->instances.push_back(instance);
  if (into->throwOnInstance) throw std::runtime_error("callback refuses the instance");
  return true;
}

}  // namespace

void Provider::enumerate(Enumeration& into) {
  cimple::Instance* model = cimple::create(m_registration->meta_class, false);
  into.result =
      call(cimple::OPERATION_ENUM_INSTANCES, model, reinterpret_cast<void*>(&collect), &into);
  cimple::destroy(model);
}

cimple::Instance* Provider::newRecord(const std::string& method) const {
  const cimple::Meta_Feature* record = feature(m_registration->meta_class, method);
  // Properties and methods share one feature list, so the flag has to be tested before the record
  // may be cast to a Meta_Method.
  if (record == nullptr || !(record->flags & CIMPLE_FLAG_METHOD)) {
    throw std::runtime_error("no method " + method);
  }
  return cimple::create(reinterpret_cast<const cimple::Meta_Method*>(record));
}

int Provider::invoke(cimple::Instance* record, const std::string& requestName,
                     const cimple::Instance* path) {
  // The request names the method through a copy of its meta record, renamed.
  const cimple::Meta_Class* original = record->meta_class;
  cimple::Meta_Method renamed = *reinterpret_cast<const cimple::Meta_Method*>(original);
  // The copy borrows the characters of `requestName`, which outlive the call.
  renamed.name = requestName.c_str();
  record->meta_class = reinterpret_cast<const cimple::Meta_Class*>(&renamed);
  cimple::Instance* classPath = nullptr;
  if (path == nullptr) {
    // As the runtime calls a method on the class: an instance whose every property is null.
    classPath = cimple::create(m_registration->meta_class, false);
    cimple::nullify_properties(classPath);
    path = classPath;
  }
  int status = call(cimple::OPERATION_INVOKE_METHOD, const_cast<cimple::Instance*>(path), record);
  cimple::destroy(classPath);
  // `renamed` ends with this function; without this the caller's record would keep a dangling
  // class pointer.
  record->meta_class = original;
  return status;
}

const cimple::Meta_Feature* feature(const cimple::Meta_Class* meta, const std::string& name) {
  // The comparison is exact, letter case included.
  for (std::size_t i = 0; i < meta->num_meta_features; ++i) {
    if (name == meta->meta_features[i]->name) return meta->meta_features[i];
  }
  return nullptr;
}

}  // namespace module_testing
