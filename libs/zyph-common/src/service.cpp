/*
 * Loads a service's scripts and configuration from its directory, runs the scripts of a given
 * type, and reads and writes its properties. init has to succeed before properties can be used:
 * until then underPass, through which each property call goes, refuses them. underPass examines
 * the files first and takes the mutex only for the access itself. Running out of memory in init,
 * runScripts or a property call is logged and returned as false.
 */
#include "zyph/service.h"

#include <tinyxml.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <new>

#include "xml_file_memory.h"
#include "zyph/log.h"
#include "zyph/util.h"
#include "zyph/xml_file.h"

namespace ZYPH {

// The order is part of the meaning: a type number is the index here plus one, so INSTALL is 1 and
// CONFIG is 6, and runScriptsOfType goes back to the name with type - 1.
const char* const g_scriptTypes[6] = {"INSTALL", "UPDATE", "UNINSTALL", "START", "STOP", "CONFIG"};

namespace {

constexpr const char kServicesHome[] = "/opt/korvat/var/lib/zyph";
constexpr int kScriptTypeCount = sizeof g_scriptTypes / sizeof g_scriptTypes[0];

// The type number of a type name in any letter case, or 0.
int scriptType(const std::string& name) {
  const std::string upper = Util::toupperString(name);
  for (int i = 0; i < kScriptTypeCount; ++i) {
    if (upper == g_scriptTypes[i]) return i + 1;
  }
  return 0;
}

}  // namespace

Script::Script(const std::string& name, int type, const std::string& command)
    : m_name(name), m_command(command), m_type(type) {}

// An empty path selects the service's own directory under kServicesHome, so the name "web" gives
// kServicesHome + "/web". A failed init is only logged; the object still exists, but its property
// calls return false.
Service::Service(const std::string& name, const std::string& path, bool initNow)
    : m_name(name),
      m_path(path.empty() ? std::string(kServicesHome) + "/" + name : path),
      m_initialized(false) {
  if (initNow && !init()) {
    ZYPH_LOG_ERROR("Failed to init service configuration. service=" << m_name
                                                                    << ", path=" << m_path);
  }
}

bool Service::init() {
  try {
    return setUp();
  } catch (const std::bad_alloc&) {
    m_initialized = false;
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to initialize service ("
                     << std::strerror(ENOMEM) << "). name=" << m_name << ", path=" << m_path);
    });
    return false;
  }
}

bool Service::setUp() {
  ZYPH_LOG_DEBUG("Initializing service. name=" << m_name << ", path=" << m_path);
  // Stays false until the last step, so an early return leaves the service closed to property
  // calls.
  m_initialized = false;

  const std::string file = m_path + "/service.xml";
  TiXmlDocument doc;
  std::string description;
  if (!loadXmlFile(doc, file, description)) {
    ZYPH_LOG_ERROR("failed to load file (" << description << "). file=" << file);
    return false;
  }
  const TiXmlElement* root = doc.RootElement();
  if (root == nullptr) {
    ZYPH_LOG_ERROR("invalid file, missing ZYPH-service element. file=" << file);
    return false;
  }

  // A file without a scripts element is valid and adds no scripts.
  const TiXmlElement* scripts = root->FirstChildElement("scripts");
  for (const TiXmlElement* script = scripts != nullptr ? scripts->FirstChildElement("script")
                                                       : nullptr;
       script != nullptr; script = script->NextSiblingElement("script")) {
    const char* name = script->Attribute("name");
    const char* type = script->Attribute("type");
    const char* command = script->Attribute("command");
    // An entry that lacks an attribute is skipped without a log line, as is one with an unknown
    // type below; neither fails the setup.
    if (name == nullptr || type == nullptr || command == nullptr) continue;
    const int number = scriptType(type);
    if (number != 0) m_scripts.push_back(Script(name, number, command));
  }

  if (!m_config.init(m_path)) {
    ZYPH_LOG_ERROR("failed to load provider configuration. servicepath=" << m_path);
    return false;
  }
  m_initialized = true;
  return true;
}

// False does not mean that nothing ran: scripts before the failing one, or before memory ran out,
// have already done their work.
bool Service::runScripts(int type) {
  try {
    return runScriptsOfType(type);
  } catch (const std::bad_alloc&) {
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("Failed Running scripts (" << std::strerror(ENOMEM) << "). TYPE=" << type
                                                << ", service=" << m_name << ", path=" << m_path);
    });
    return false;
  }
}

bool Service::runScriptsOfType(int type) {
  std::map<std::string, std::string> environment;
  {
    // The mutex covers only the copying of the settings, so property calls from other threads are
    // not held up while a script runs.
    boost::mutex::scoped_lock lock(m_mutex);
    environment["ZYPH_SERVICE_NAME"] = m_name;
    environment["ZYPH_SERVICE_PATH"] = m_path;
    std::map<std::string, std::string> values;
    m_config.getValues(values);
    for (const auto& entry : values) {
      // The setting "port" becomes ZYPH_SERVICE_CONFIG_PORT. Names that differ only in letter case
      // share one variable, and the later in map order wins: "port" over "Port".
      environment["ZYPH_SERVICE_CONFIG_" + Util::toupperString(entry.first)] = entry.second;
    }
  }

  for (const Script& script : m_scripts) {
    if (script.getType() != type) continue;
    ZYPH_LOG_INFO("Running script NAME=" << script.getName() << " TYPE=" << type
                                         << " COMMAND=" << script.getCommand());
    environment["ZYPH_SCRIPT_NAME"] = script.getName();
    // The type matched a loaded script, whose number came from scriptType and is 1 to 6, so the
    // index stays inside the array.
    environment["ZYPH_SCRIPT_TYPE"] = g_scriptTypes[type - 1];
    const int result = Util::system_env(script.getCommand(), m_path, environment);
    // The first script with a non-zero result ends the run, and later ones of the type are not
    // started. With no script of the type the result is true.
    if (result != 0) {
      ZYPH_LOG_ERROR("Failed Running script NAME=" << script.getName() << " TYPE=" << type
                                                   << " COMMAND=" << script.getCommand()
                                                   << " RESULT=" << result);
      return false;
    }
  }
  return true;
}

// True means that `access` ran, not that it found or wrote anything; callers get that from their
// own variable. `pass` is declared after the lock, so it is destroyed while the mutex is still
// held.
template <class Access>
bool Service::underPass(bool readsFiles, Access access) {
  std::vector<FileStamp> onDisk;
  // Safe without the mutex: the file paths and m_initialized change only in init, which runs
  // before the service is shared.
  if (readsFiles && m_initialized) m_config.examineFiles(onDisk);
  boost::mutex::scoped_lock lock(m_mutex);
  if (!m_initialized) {
    ZYPH_LOG_WARNING("Service is not initialized. name=" << m_name);
    return false;
  }
  Config::FreshnessPass pass(std::move(onDisk));
  access(pass);
  return true;
}

// `found` tells whether the property exists; the return value tells only whether the lookup could
// be made. On failure both outputs are reset, since memory may run out after `value` was partly
// filled.
bool Service::getProperty(const std::string& name, std::string& value, bool& found) {
  try {
    if (underPass(!ServiceConfig::isPathName(name),
                  [&](Config::FreshnessPass& pass) { found = m_config.get(name, value, pass); }))
      return true;
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(name);
  }
  found = false;
  value.clear();
  return false;
}

bool Service::getProperty(const std::string& name, std::string& value, std::string& baseValue,
                          bool& found) {
  try {
    if (underPass(!ServiceConfig::isPathName(name), [&](Config::FreshnessPass& pass) {
          found = m_config.get(name, value, baseValue, pass);
        }))
      return true;
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(name);
  }
  found = false;
  value.clear();
  baseValue.clear();
  return false;
}

// All queries are answered under one lock and one pass, so no setProperty of this object comes
// between them. A single name that is not a path name is enough to have the files examined. On
// failure every query is reset, including those already answered.
bool Service::getProperties(std::vector<PropertyQuery>& queries) {
  const bool readsFiles = std::any_of(queries.begin(), queries.end(), [](const PropertyQuery& q) {
    return !ServiceConfig::isPathName(q.name);
  });
  try {
    if (underPass(readsFiles, [&](Config::FreshnessPass& pass) {
          for (PropertyQuery& query : queries)
            query.found = m_config.get(query.name, query.value, pass);
        }))
      return true;
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(std::string());
  }
  for (PropertyQuery& query : queries) {
    query.found = false;
    query.value.clear();
  }
  return false;
}

bool Service::setProperty(const std::string& name, const std::string& value) {
  try {
    bool written = false;
    // Both parts must hold: the service was initialized and the configuration took the value.
    return underPass(
               !ServiceConfig::isPathName(name),
               [&](Config::FreshnessPass& pass) { written = m_config.set(name, value, pass); }) &&
           written;
  } catch (const std::bad_alloc&) {
    reportOutOfMemory(name);
    return false;
  }
}

// The callers still have to reset their outputs after this returns; an exception that escaped from
// here would end the program because of noexcept.
void Service::reportOutOfMemory(const std::string& name) const noexcept {
  logOutOfMemory([&] {
    ZYPH_LOG_ERROR("failed to access service property ("
                   << std::strerror(ENOMEM) << "). service=" << m_name << ", path=" << m_path
                   << ", name=" << name);
  });
}

}  // namespace ZYPH
