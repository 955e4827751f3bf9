/*
 * Sets up logging under the service's name before it initialises the service, which the base
 * constructor is told not to do, so that errors from init() reach the configured log.
 */
#include "zyph/service_provider.h"

#include "zyph/log.h"

namespace ZYPH {

ServiceProvider::ServiceProvider(const std::string& serviceName)
    : Service(serviceName, std::string(), false) {
  zyph_log_set_default_module(serviceName);
  zyph_log_loadconfig();
  ZYPH_LOG_DEBUG("Initialize ServiceProvider. service=" << serviceName);
  if (!init()) {
    ZYPH_LOG_ERROR("Failed to initialize service configuration. service=" << serviceName);
  }
}

}  // namespace ZYPH
