// The CMPI adapter: turns the requests made on its interface objects into calls of a provider's
// dispatch function, and keeps the provider's life cycle in the module's state block.
#include <pthread.h>
#include <strings.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "adapter_status.h"
#include "cimple/features.h"
#include "cmpi/cmpi.h"

namespace cimple {

namespace {

// The size of the block that a module hands the adapter for each of its providers.
const std::size_t kStateBlockSize = 2048;

// What the adapter keeps of one provider. It lives in the module's zero-initialised block, and
// all zero bytes are its initial state (for the mutex too: glibc's PTHREAD_MUTEX_INITIALIZER).
// The registration and the interface objects are written once, by the first factory call, under
// the lock; every later reader got the interface object from a factory call that took the lock
// after that, so they read them without it.
struct Adapter_State {
  pthread_mutex_t lock;
  const Registration* registration;
  void* provider;  // created and loaded on first use, null otherwise
  unsigned instance_mi_out;
  unsigned method_mi_out;
  CMPIInstanceMI instance_mi;
  CMPIMethodMI method_mi;
};

static_assert(sizeof(Adapter_State) + alignof(Adapter_State) - 1 <= kStateBlockSize,
              "the adapter state must fit the module's block at any alignment");

Adapter_State* state_in(void* block) {
  std::size_t space = kStateBlockSize;
  return static_cast<Adapter_State*>(
      std::align(alignof(Adapter_State), sizeof(Adapter_State), block, space));
}

class Lock {
 public:
  explicit Lock(Adapter_State* state) : m_state(state) { pthread_mutex_lock(&m_state->lock); }
  ~Lock() { pthread_mutex_unlock(&m_state->lock); }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  Adapter_State* m_state;
};

int call(const Adapter_State* state, int operation, void* arg0 = nullptr, void* arg1 = nullptr,
         void* arg2 = nullptr, void* arg3 = nullptr) {
  const Registration* r = state->registration;
  return r->proc(r, operation, arg0, arg1, arg2, arg3, nullptr, nullptr, nullptr, nullptr);
}

// Creates and loads the provider unless that was done; the provider status of the failing step.
int ensure_provider(Adapter_State* state) {
  if (state->provider) return 0;
  void* provider = nullptr;
  int status = call(state, OPERATION_CREATE_PROVIDER, &provider);
  if (status != 0) return status;
  if (!provider) return -1;
  status = call(state, OPERATION_LOAD, provider);
  if (status != 0) {
    call(state, OPERATION_DESTROY_PROVIDER, provider);
    return status;
  }
  state->provider = provider;
  return 0;
}

// Unloads and destroys the provider when no interface object of it is out.
int release_provider(Adapter_State* state) {
  if (state->instance_mi_out > 0 || state->method_mi_out > 0 || !state->provider) return 0;
  int status = call(state, OPERATION_UNLOAD, state->provider);
  call(state, OPERATION_DESTROY_PROVIDER, state->provider);
  state->provider = nullptr;
  return status;
}

struct Collector {
  std::vector<Instance*> instances;
};

bool collect(Instance* instance, Enum_Instances_Status /*status*/, void* client_data) {
  if (instance) static_cast<Collector*>(client_data)->instances.push_back(instance);
  return true;
}

void destroy_all(std::vector<Instance*>& instances) {
  for (Instance* instance : instances) destroy(instance);
  instances.clear();
}

// Enumerates the provider's instances into `out`; the provider status.
int enumerate(Adapter_State* state, std::vector<Instance*>& out) {
  int status = ensure_provider(state);
  if (status != 0) return status;
  Instance* model = create(state->registration->meta_class, false);
  Collector collector;
  status = call(state, OPERATION_ENUM_INSTANCES, state->provider, model,
                reinterpret_cast<void*>(&collect), &collector);
  destroy(model);
  if (status != 0) destroy_all(collector.instances);
  out.swap(collector.instances);
  return status;
}

bool same_class(const Meta_Class* a, const Meta_Class* b) {
  return a == b || (a && b && strcasecmp(a->name, b->name) == 0);
}

bool keys_match(const Meta_Class* meta_class, const Instance* keys, const Instance* candidate) {
  for (std::size_t i = 0; i < meta_class->num_meta_features; ++i) {
    const Meta_Feature* feature = meta_class->meta_features[i];
    if (!is_key(feature)) continue;
    bool equal = false;
    visit_property(reinterpret_cast<const Meta_Property*>(feature), member_of(keys, feature),
                   [&](const auto& wanted) {
                     typedef std::decay_t<decltype(wanted)> P;
                     const P& have = *static_cast<const P*>(member_of(candidate, feature));
                     equal =
                         wanted.null == have.null && (wanted.null || wanted.value == have.value);
                   });
    if (!equal) return false;
  }
  return true;
}

Adapter_State* state_of(CMPIInstanceMI* mi) { return static_cast<Adapter_State*>(mi->hdl); }
Adapter_State* state_of(CMPIMethodMI* mi) { return static_cast<Adapter_State*>(mi->hdl); }

CMPIStatus instance_cleanup(CMPIInstanceMI* mi, const CMPIContext* /*context*/) {
  Adapter_State* state = state_of(mi);
  Lock lock(state);
  if (state->instance_mi_out == 0) return cim_status_of(CMPI_RC_ERR_FAILED);
  --state->instance_mi_out;
  return cim_status(release_provider(state), false);
}

// An instance of the class of `full` in which only the key properties are set, to those of `full`.
Instance* path_of(const Instance* full) {
  const Meta_Class* meta_class = full->meta_class;
  Instance* path = create(meta_class, false);
  nullify_properties(path);
  for (std::size_t i = 0; i < meta_class->num_meta_features; ++i) {
    const Meta_Feature* feature = meta_class->meta_features[i];
    if (!is_key(feature)) continue;
    visit_property(reinterpret_cast<const Meta_Property*>(feature), member_of(full, feature),
                   [&](const auto& value) {
                     typedef std::decay_t<decltype(value)> P;
                     *static_cast<P*>(member_of(path, feature)) = value;
                   });
  }
  return path;
}

// Hands `sink` every instance of the provider, or (with `names`) the path of each.
CMPIStatus deliver(CMPIInstanceMI* mi, bool names, CMPIInstanceSink sink, void* data) {
  Adapter_State* state = state_of(mi);
  std::vector<Instance*> instances;
  int status;
  {
    Lock lock(state);
    status = enumerate(state, instances);
  }
  for (Instance* instance : instances) {
    if (sink && names) {
      sink(path_of(instance), data);
      destroy(instance);
    } else if (sink) {
      sink(instance, data);
    } else {
      destroy(instance);
    }
  }
  return cim_status(status, false);
}

CMPIStatus enumerate_instances(CMPIInstanceMI* mi, const CMPIContext* /*context*/,
                               CMPIInstanceSink sink, void* data) {
  return deliver(mi, false, sink, data);
}

CMPIStatus enumerate_instance_names(CMPIInstanceMI* mi, const CMPIContext* /*context*/,
                                    CMPIInstanceSink sink, void* data) {
  return deliver(mi, true, sink, data);
}

// Hands the provider a create, modify or delete of the instances `first` (the path, or the new
// instance of a create) and `second`; the CIM status of its answer.
CMPIStatus change_instance(CMPIInstanceMI* mi, int operation, const Instance* first,
                           const Instance* second) {
  Adapter_State* state = state_of(mi);
  const Meta_Class* meta_class = state->registration->meta_class;
  if (!first) return cim_status_of(CMPI_RC_ERR_INVALID_PARAMETER);
  if (!same_class(first->meta_class, meta_class) ||
      (second && !same_class(second->meta_class, meta_class)))
    return cim_status_of(CMPI_RC_ERR_INVALID_CLASS);
  Lock lock(state);
  int status = ensure_provider(state);
  if (status == 0)
    status = call(state, operation, state->provider, const_cast<Instance*>(first),
                  const_cast<Instance*>(second));
  return cim_status(status, false);
}

CMPIStatus create_instance(CMPIInstanceMI* mi, const CMPIContext* /*context*/,
                           const CMPIResult* /*result*/, const Instance* /*path*/,
                           const Instance* instance) {
  return change_instance(mi, OPERATION_CREATE_INSTANCE, instance, nullptr);
}

CMPIStatus modify_instance(CMPIInstanceMI* mi, const CMPIContext* /*context*/,
                           const CMPIResult* /*result*/, const Instance* path,
                           const Instance* instance, const char** /*properties*/) {
  if (!instance) return cim_status_of(CMPI_RC_ERR_INVALID_PARAMETER);
  return change_instance(mi, OPERATION_MODIFY_INSTANCE, path, instance);
}

CMPIStatus delete_instance(CMPIInstanceMI* mi, const CMPIContext* /*context*/,
                           const CMPIResult* /*result*/, const Instance* path) {
  return change_instance(mi, OPERATION_DELETE_INSTANCE, path, nullptr);
}

// Queries are not served.
CMPIStatus exec_query(CMPIInstanceMI* /*mi*/, const CMPIContext* /*context*/,
                      CMPIInstanceSink /*sink*/, void* /*data*/, const char* /*query*/,
                      const char* /*language*/) {
  return cim_status_of(CMPI_RC_ERR_NOT_SUPPORTED);
}

CMPIStatus get_instance(CMPIInstanceMI* mi, const CMPIContext* /*context*/, const Instance* keys,
                        Instance** result) {
  Adapter_State* state = state_of(mi);
  const Meta_Class* meta_class = state->registration->meta_class;
  if (!keys || !result) return cim_status_of(CMPI_RC_ERR_INVALID_PARAMETER);
  if (!same_class(keys->meta_class, meta_class)) return cim_status_of(CMPI_RC_ERR_INVALID_CLASS);

  Lock lock(state);
  int status = ensure_provider(state);
  if (status != 0) return cim_status(status, false);
  Instance* found = nullptr;
  status =
      call(state, OPERATION_GET_INSTANCE, state->provider, const_cast<Instance*>(keys), &found);
  if (status == 0) {
    if (!found) return cim_status_of(CMPI_RC_ERR_FAILED);
    *result = found;
    return cim_status_of(CMPI_RC_OK);
  }
  if (status != GET_INSTANCE_UNSUPPORTED) return cim_status(status, false);

  // The provider leaves gets to the runtime: look the instance up among all of them.
  std::vector<Instance*> instances;
  status = enumerate(state, instances);
  if (status != 0) return cim_status(status, false);
  for (Instance*& candidate : instances) {
    if (!found && keys_match(meta_class, keys, candidate)) {
      found = candidate;
      candidate = nullptr;
    }
  }
  destroy_all(instances);
  if (!found) return cim_status_of(CMPI_RC_ERR_NOT_FOUND);
  *result = found;
  return cim_status_of(CMPI_RC_OK);
}

CMPIStatus method_cleanup(CMPIMethodMI* mi, const CMPIContext* /*context*/) {
  Adapter_State* state = state_of(mi);
  Lock lock(state);
  if (state->method_mi_out == 0) return cim_status_of(CMPI_RC_ERR_FAILED);
  --state->method_mi_out;
  return cim_status(release_provider(state), false);
}

// As the runtime calls a method: the path's class must be the provider's (else failed) and the
// method one of it; the provider gets, as `self`, an instance of its class holding the path's key
// values, every other property null (every key null for a path without keys, the class).
CMPIStatus invoke_method(CMPIMethodMI* mi, const CMPIContext* /*context*/, const Instance* path,
                         const char* method, CMPIArgsFill fill, void* fill_data,
                         Instance** result) {
  Adapter_State* state = state_of(mi);
  const Meta_Class* meta_class = state->registration->meta_class;
  if (!method || !result) return cim_status_of(CMPI_RC_ERR_INVALID_PARAMETER);
  if (path && !same_class(path->meta_class, meta_class)) return cim_status_of(CMPI_RC_ERR_FAILED);
  const Meta_Method* meta_method = find_method(meta_class, method);
  if (!meta_method) return cim_status_of(CMPI_RC_ERR_METHOD_NOT_FOUND);

  std::unique_ptr<Instance, void (*)(Instance*)> record(create(meta_method), destroy);
  if (fill) {
    int rc = fill(record.get(), fill_data);
    if (rc != CMPI_RC_OK) return cim_status_of(rc);
  }
  std::unique_ptr<Instance, void (*)(Instance*)> self(nullptr, destroy);
  if (path) {
    self.reset(path_of(path));
  } else {
    self.reset(create(meta_class, false));
    nullify_properties(self.get());
  }

  Lock lock(state);
  int status = ensure_provider(state);
  if (status != 0) return cim_status(status, false);
  status = call(state, OPERATION_INVOKE_METHOD, state->provider, self.get(), record.get());
  const CMPIStatus answer = cim_status(status, true);
  if (answer.rc == CMPI_RC_OK) *result = record.release();
  return answer;
}

const char kAdapterName[] = "cimplecmpiadap";

const CMPIInstanceMIFT kInstanceFunctions = {
    kCMPIVersion,        kCMPIVersion, kAdapterName,    instance_cleanup, enumerate_instance_names,
    enumerate_instances, get_instance, create_instance, modify_instance,  delete_instance,
    exec_query};
const CMPIMethodMIFT kMethodFunctions = {kCMPIVersion, kCMPIVersion, kAdapterName, method_cleanup,
                                         invoke_method};

}  // namespace

}  // namespace cimple

// The entry that a module's factory functions call: `kind` 'C'; the provider's zero-initialised
// 2048-byte state block; its Registration; the broker and context (unused here); the provider's
// name; 'I' (instance) or 'M' (method) for the interface object to make; where to store it. The
// letters travel as pointer values. Returns 0 when it stored an interface object, -1 otherwise.
extern "C" CIMPLE_EXPORT int cimple_cmpi_adapter(void* kind, void* block, void* registration_,
                                                 void* /*broker*/, void* /*context*/,
                                                 void* provider_name_, void* interface_kind,
                                                 void* mi_) {
  using namespace cimple;
  const Registration* registration = static_cast<const Registration*>(registration_);
  const char* provider_name = static_cast<const char*>(provider_name_);
  void** mi = static_cast<void**>(mi_);
  if (reinterpret_cast<long>(kind) != 'C' || !block || !registration || !registration->proc ||
      !registration->meta_class || !mi)
    return -1;
  if (provider_name && registration->provider_name &&
      strcasecmp(provider_name, registration->provider_name) != 0)
    return -1;
  const long letter = reinterpret_cast<long>(interface_kind);
  if (letter != 'I' && letter != 'M') return -1;
  Adapter_State* state = state_in(block);
  Lock lock(state);
  if (state->registration && state->registration != registration) return -1;
  if (!state->registration) {
    state->registration = registration;
    state->instance_mi.hdl = state;
    state->instance_mi.ft = &kInstanceFunctions;
    state->method_mi.hdl = state;
    state->method_mi.ft = &kMethodFunctions;
  }
  if (letter == 'I') {
    ++state->instance_mi_out;
    *mi = &state->instance_mi;
  } else {
    ++state->method_mi_out;
    *mi = &state->method_mi;
  }
  return 0;
}
