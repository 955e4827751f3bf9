// The service object of a provider process.
// Failures: logged; the service then refuses property access (see service.h).
#pragma once

#include <string>

#include "zyph/service.h"

namespace ZYPH {

// A service in its default home directory whose construction also configures the process's
// logging.
class ServiceProvider : public Service {
 public:
  // Makes `serviceName` the default log module, applies the framework configuration file and the
  // environment to logging, then initialises the service; a failure is logged and leaves the
  // service uninitialised (property access refused).
  explicit ServiceProvider(const std::string& serviceName);
};

}  // namespace ZYPH
