// The configuration of one service: its three provider files stacked over each other, and the
// two path entries "$SERVICE_HOME_PATH" and "$SERVICE_DATA_PATH".
// Failures: as Config's (config.h): false, logged at error level; no call throws.
#pragma once

#include <map>
#include <string>

#include "zyph/config.h"

namespace ZYPH {

// Names that begin with "$" are path names, answered from the path entries only; all other names
// are property names, answered from the files. Not safe for concurrent use. No call throws: an
// allocation failure is logged and reported as the call reports a failure.
class ServiceConfig : public Config {
 public:
  // No files, no path entries; nothing is read.
  ServiceConfig();

  // A path name from the path entries, a property name from the files, newest first.
  bool get(const std::string& name, std::string& value) override;
  // As above, with the value of provider.xml as `baseValue`; for a path name it is cleared.
  bool get(const std::string& name, std::string& value, std::string& baseValue) override;
  // Writes a property into provider-runtime.xml (the newest file) and saves it. A path name is
  // refused: false, nothing changed, nothing logged.
  bool set(const std::string& name, const std::string& value) override;
  // Every property of the three files, newer overriding older, plus the two path entries.
  void getValues(std::map<std::string, std::string>& values) override;
  ~ServiceConfig() override;

  // The three above within a freshness pass of the files (Config::FreshnessPass), with the same
  // rules for path names.
  bool get(const std::string& name, std::string& value, FreshnessPass& pass);
  bool get(const std::string& name, std::string& value, std::string& baseValue,
           FreshnessPass& pass);
  bool set(const std::string& name, const std::string& value, FreshnessPass& pass);

  // Stacks provider/provider.xml (must load), provider/provider-deploy.xml (watched even while
  // absent) and provider/provider-runtime.xml (created empty when it does not load; an unreadable
  // one is first renamed aside) below `servicePath`, switches automatic reload on, sets the path
  // entries and creates the data directory. True when all of it succeeded.
  bool init(const std::string& servicePath);
  // The path entry of that name, "$" included. False, with `value` cleared, when there is none.
  bool getEnv(const std::string& name, std::string& value) const;
  // True for a path name (one that begins with "$"): it is never looked up in the files.
  static bool isPathName(const std::string& name);

 private:
  // init's work, which may throw std::bad_alloc.
  bool setUp(const std::string& servicePath);

  std::map<std::string, std::string> m_env;
};

}  // namespace ZYPH
