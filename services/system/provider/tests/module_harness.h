// Loads the built module by path, as an object manager does, and makes requests of its
// registrations' dispatch functions directly.
#pragma once

#include <cimple/cimple.h>

#include <string>
#include <vector>

namespace module_testing {

// The module library, loaded for the life of the process.
class Module {
 public:
  // Loads ZYPH_MODULE_PATH; aborts the test program with dlerror's text when that fails.
  Module();

  // The registration of the provider with that name, or null.
  const cimple::Registration* registration(const std::string& provider) const;
  const cimple::Registration* head() const { return m_head; }
  void* symbol(const char* name) const;

 private:
  void* m_handle;
  const cimple::Registration* m_head;
};

// One provider object, created and loaded through the dispatch; unloaded and destroyed at the end.
class Provider {
 public:
  explicit Provider(const cimple::Registration* registration);
  ~Provider();

  int call(int operation, void* arg1 = nullptr, void* arg2 = nullptr, void* arg3 = nullptr);
  void* object() const { return m_provider; }

  // Enumerates; the delivered instances and the status of each callback, the closing one last.
  struct Enumeration {
    std::vector<cimple::Instance*> instances;
    std::vector<int> statuses;
    int result = 0;
    bool closed = false;
    bool throwOnInstance = false;
    ~Enumeration();
  };
  void enumerate(Enumeration& into);

  // A new, empty record of the class's method of that name; the caller destroys it.
  cimple::Instance* newRecord(const std::string& method) const;
  // Invokes the method whose record is given, naming it `requestName` in the request (the letter
  // case may differ from the record's), on `path` (an instance of the class holding the path's
  // keys) or, when it is null, on the class; returns the dispatch's status.
  int invoke(cimple::Instance* record, const std::string& requestName,
             const cimple::Instance* path = nullptr);

 private:
  const cimple::Registration* m_registration;
  void* m_provider;
};

// The meta record of a feature of the class, or null.
const cimple::Meta_Feature* feature(const cimple::Meta_Class* meta, const std::string& name);

}  // namespace module_testing
