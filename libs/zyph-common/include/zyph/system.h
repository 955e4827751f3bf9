// The registry of services named in a "services.xml" file.
// Failures: false from init, logged; no call throws.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zyph/service.h"

namespace ZYPH {

// Owns its services. Not locked: fill it with init before sharing it, and do not init or clear
// it while other threads look services up; property access is serialised by each service. No
// call throws std::bad_alloc: an allocation failure is logged and reported as the call reports a
// failure (getServices by an empty list).
class System {
 public:
  // An empty registry.
  System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  // Destroys every service.
  virtual ~System();

  // Reads directory + "/services.xml" and registers an initialised service, in its default home
  // directory, for every "service" element with a "name"; a later element of a name replaces
  // the earlier service, and one that cannot be initialised is logged and left out, as is one
  // whose name is not one plain path component (empty, ".", "..", or holding "/"). False, after
  // logging, when the file does not load (loadXmlFile in zyph/xml_file.h) or lacks its root or
  // "services" element, or when memory ran out (the services registered until then stay).
  bool init(const std::string& directory);

  // The service of that name, owned by the registry, or null.
  Service* getService(const std::string& name);
  // Replaces the vector's content by every service in ascending name order; returns their number.
  std::size_t getServices(std::vector<Service*>& services);
  // The number of registered services.
  std::size_t getServicesSize() const { return m_services.size(); }
  // Destroys every service; pointers handed out earlier become invalid.
  void clear();

  // setProperty of the named service; false when there is none.
  bool setServiceProperty(const std::string& service, const std::string& name,
                          const std::string& value);
  // getProperty of the named service; false, with `found` false and the values cleared, when
  // there is none.
  bool getServiceProperty(const std::string& service, const std::string& name, std::string& value,
                          bool& found);
  bool getServiceProperty(const std::string& service, const std::string& name, std::string& value,
                          std::string& baseValue, bool& found);

 private:
  // init's work, which may throw std::bad_alloc.
  bool readServices(const std::string& directory);

  std::map<std::string, std::unique_ptr<Service>> m_services;
};

}  // namespace ZYPH
