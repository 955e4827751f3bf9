/*
 * Loads the services listed in a directory's services.xml and keeps one initialized Service per
 * name in a map that owns them. init wraps readServices to turn memory exhaustion into a logged
 * failure, and readServices stores a service only after its own init succeeded. Loading adds to
 * the map and does not empty it first, so repeated calls accumulate. Lookups hand out raw
 * pointers, which end with clear, the destructor or a later registration under the same name. The
 * property methods find their service through getService and forward to it.
 */
#include "zyph/system.h"

#include <tinyxml.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "xml_file_memory.h"
#include "zyph/log.h"
#include "zyph/xml_file.h"

namespace ZYPH {

namespace {

// A service's name is the last component of its home directory: it must name one entry of the
// services folder, so that two names never share a home and none reaches outside it.
bool isPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

System::System() {}

System::~System() { clear(); }

// False does not imply an empty map: services stored before memory ran out stay registered.
bool System::init(const std::string& directory) {
  try {
    return readServices(directory);
  } catch (const std::bad_alloc&) {
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to register services (" << std::strerror(ENOMEM)
                                                     << "). file=" << directory << "/services.xml");
    });
    return false;
  }
}

// Fails only when the file as a whole is unusable, which is decided before the map is touched. A
// single bad entry is skipped and the result is still true.
bool System::readServices(const std::string& directory) {
  const std::string file = directory + "/services.xml";
  TiXmlDocument doc;
  std::string description;
  if (!loadXmlFile(doc, file, description)) {
    ZYPH_LOG_ERROR("failed to load file " << file << "(" << description << ")");
    return false;
  }
  const TiXmlElement* root = doc.RootElement();
  if (root == nullptr) {
    ZYPH_LOG_ERROR("invalid file " << file << " (missing root element)");
    return false;
  }
  const TiXmlElement* services = root->FirstChildElement("services");
  if (services == nullptr) {
    ZYPH_LOG_ERROR("invalid file " << file << " (missing services element)");
    return false;
  }

  for (const TiXmlElement* element = services->FirstChildElement("service"); element != nullptr;
       element = element->NextSiblingElement("service")) {
    const char* name = element->Attribute("name");
    if (name == nullptr) continue;
    if (!isPlainName(name)) {
      ZYPH_LOG_ERROR(
          "invalid service name (not a plain directory name). file=" << file << ", name=" << name);
      continue;
    }
    std::unique_ptr<Service> service(new Service(name, std::string(), false));
    if (!service->init()) {
      ZYPH_LOG_ERROR("Unable to initialize provider component for service: " << name);
      continue;
    }
    // Assigning destroys a service already held under this name, so the last of several equal
    // names wins.
    m_services[name] = std::move(service);
  }
  return true;
}

Service* System::getService(const std::string& name) {
  std::map<std::string, std::unique_ptr<Service>>::const_iterator it = m_services.find(name);
  return it == m_services.end() ? nullptr : it->second.get();
}

// The reserve is the only step that allocates, so the push_backs after it cannot throw. The list
// follows the map's order, sorted by name.
std::size_t System::getServices(std::vector<Service*>& services) {
  services.clear();
  try {
    services.reserve(m_services.size());
  } catch (const std::bad_alloc&) {
    logOutOfMemory(
        [&] { ZYPH_LOG_ERROR("failed to list services (" << std::strerror(ENOMEM) << ")"); });
    return 0;
  }
  for (const auto& entry : m_services) services.push_back(entry.second.get());
  return services.size();
}

void System::clear() { m_services.clear(); }

bool System::setServiceProperty(const std::string& service, const std::string& name,
                                const std::string& value) {
  Service* target = getService(service);
  return target != nullptr && target->setProperty(name, value);
}

// The return value tells whether the service could answer, and found whether the property exists.
// For an unknown service the outputs are reset, so a caller never sees old contents.
bool System::getServiceProperty(const std::string& service, const std::string& name,
                                std::string& value, bool& found) {
  Service* target = getService(service);
  if (target == nullptr) {
    found = false;
    value.clear();
    return false;
  }
  return target->getProperty(name, value, found);
}

bool System::getServiceProperty(const std::string& service, const std::string& name,
                                std::string& value, std::string& baseValue, bool& found) {
  Service* target = getService(service);
  if (target == nullptr) {
    found = false;
    value.clear();
    baseValue.clear();
    return false;
  }
  return target->getProperty(name, value, baseValue, found);
}

}  // namespace ZYPH
