// A service of the appliance framework: a name, a home directory with a description file
// (service.xml), a configuration, and lifecycle scripts.
// Failures: false, logged; a lookup's miss is `found` false with a true result.
#pragma once

#include <boost/thread/mutex.hpp>
#include <string>
#include <vector>

#include "zyph/service_config.h"

namespace ZYPH {

// The script type names; a script type number is the index plus one (1 INSTALL ... 6 CONFIG).
extern const char* const g_scriptTypes[6];

// One lifecycle script of a service.
class Script {
 public:
  Script(const std::string& name, int type, const std::string& command);

  // The script's name, its shell command line and its type number (1 to 6).
  const std::string& getName() const { return m_name; }
  const std::string& getCommand() const { return m_command; }
  int getType() const { return m_type; }

 private:
  std::string m_name;
  std::string m_command;
  int m_type;
};

// One property lookup of a group read.
struct PropertyQuery {
  std::string name;
  std::string value;
  bool found = false;
};

// Property access may come from any thread: the service's own mutex guards its in-memory state
// and the reload of a changed file, while the status of the files is queried outside it. init
// runs before the service is shared. No call throws std::bad_alloc: an allocation failure is
// logged and reported as the call reports a failure.
class Service {
 public:
  // The home directory is `path`, or "/opt/korvat/var/lib/zyph/" + name when `path` is empty.
  // With `initNow`, calls init() and logs when it fails; the object is usable either way.
  Service(const std::string& name, const std::string& path, bool initNow);
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // The service name and its home directory (without trailing "/").
  const std::string& getName() const { return m_name; }
  const std::string& getPath() const { return m_path; }

  // Reads the scripts from service.xml (within the limits of loadXmlFile in zyph/xml_file.h) and
  // sets the configuration up. True when both succeeded; only then are properties served.
  bool init();
  // Runs the scripts of that type number in file order, in the home directory, with the service's
  // name, path, script name and type and its configuration in the environment. Stops at the first
  // script that fails and returns false; true otherwise, also when none has the type.
  bool runScripts(int type);

  // False, with `found` false and `value` cleared, when the service is not initialised; otherwise
  // true, and `found` tells whether the configuration has the name.
  bool getProperty(const std::string& name, std::string& value, bool& found);
  // As above, with the value of provider.xml as `baseValue` (cleared too when not initialised).
  bool getProperty(const std::string& name, std::string& value, std::string& baseValue,
                   bool& found);
  // Reads every query as getProperty does, checking each configuration file for changes at most
  // once for the whole group, so all answers from one file come from one version of it. False,
  // after one warning, with every query not found and its value empty, when the service is not
  // initialised; true otherwise.
  bool getProperties(std::vector<PropertyQuery>& queries);
  // Writes the property into the runtime configuration file; false when the service is not
  // initialised or the configuration refuses it.
  bool setProperty(const std::string& name, const std::string& value);

  // The configuration itself, without locking: the caller keeps concurrent use apart.
  ServiceConfig& getConfig() { return m_config; }

 private:
  // init's and runScripts' work, which may throw std::bad_alloc.
  bool setUp();
  bool runScriptsOfType(int type);
  // Logs a property access (of `name`) that ran out of memory.
  void reportOutOfMemory(const std::string& name) const noexcept;

  // Runs `access(pass)` on the configuration under the mutex, with one freshness pass whose file
  // statuses are queried before the mutex is taken (only when `readsFiles`), which `access` hands
  // to each of its reads. False, after the not-initialised warning and without running `access`,
  // when the service is not initialised.
  template <class Access>
  bool underPass(bool readsFiles, Access access);

  std::string m_name;
  std::string m_path;
  ServiceConfig m_config;
  std::vector<Script> m_scripts;
  bool m_initialized;
  boost::mutex m_mutex;
};

}  // namespace ZYPH
