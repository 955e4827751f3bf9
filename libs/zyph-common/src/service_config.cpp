#include "zyph/service_config.h"

#include <sys/stat.h>

#include <boost/filesystem.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include "xml_file_memory.h"
#include "zyph/log.h"

namespace ZYPH {

namespace {

// Boost's error-code forms are noexcept, so an allocation failure inside them would end the
// process: the file system is asked directly here, and through Boost's throwing forms elsewhere.
bool pathTaken(const std::string& path) {
  struct stat info;
  // lstat does not follow links, so a dangling symbolic link counts as taken. An error that does
  // not prove absence, such as EACCES, counts as taken too.
  return lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// Renames an unreadable file to path + ".broken." + a local time stamp, with a counter added
// when that name is taken, so that its content survives the new file. Returns the new name, or
// the empty text (after logging) when the file could not be moved.
std::string moveAside(const std::string& path) {
  char stamp[32] = "";
  const std::time_t now = std::time(nullptr);
  struct tm local;
  if (localtime_r(&now, &local) != nullptr)
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);

  const std::string base = path + ".broken." + stamp;
  std::string target = base;
  for (int n = 1; pathTaken(target); ++n) target = base + "." + std::to_string(n);

  if (std::rename(path.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ZYPH_LOG_ERROR("failed to move unreadable provider runtime configuration file aside. file="
                   << path << ", saved=" << target << ", reason=" << std::strerror(error));
    return std::string();
  }
  ZYPH_LOG_WARNING("moved unreadable provider runtime configuration file aside. file="
                   << path << ", saved=" << target);
  return target;
}

}  // namespace

// An empty name is no path name and goes on to Config. "$other" is one even when m_env lacks it.
bool ServiceConfig::isPathName(const std::string& name) { return !name.empty() && name[0] == '$'; }

ServiceConfig::ServiceConfig() {}

ServiceConfig::~ServiceConfig() {}

bool ServiceConfig::init(const std::string& servicePath) {
  try {
    return setUp(servicePath);
  } catch (const std::bad_alloc&) {
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to set up provider configuration ("
                     << std::strerror(ENOMEM) << "). servicepath=" << servicePath);
    });
    return false;
  }
}

bool ServiceConfig::setUp(const std::string& servicePath) {
  setAutomaticReload(true);

  const std::string mainFile = servicePath + "/provider/provider.xml";
  if (!addFile(mainFile, true)) {
    ZYPH_LOG_WARNING("No main provider configuration file. file=" << mainFile);
    return false;
  }

  const std::string deployFile = servicePath + "/provider/provider-deploy.xml";
  if (!addFile(deployFile, false)) {
    ZYPH_LOG_DEBUG("No provider deploy configuration file. file=" << deployFile);
  }

  bool result = true;
  const std::string runtimeFile = servicePath + "/provider/provider-runtime.xml";
  if (!addFile(runtimeFile, true)) {
    ZYPH_LOG_INFO("creating new provider runtime configuration file. file=" << runtimeFile);
    // A file that is there but does not load may still hold settings: keep it beside the new one,
    // and never write over it when it cannot be moved.
    const bool free = !pathTaken(runtimeFile) || !moveAside(runtimeFile).empty();
    if (!free || !addNewFile(runtimeFile, "service")) {
      ZYPH_LOG_ERROR("Failed to create provider runtime configuration file. file=" << runtimeFile);
      result = false;
    }
  }

  m_env["$SERVICE_HOME_PATH"] = servicePath;
  m_env["$SERVICE_DATA_PATH"] = servicePath + "/data";

  const std::string dataDirectory = servicePath + "/data";
  try {
    boost::filesystem::create_directories(dataDirectory);
  } catch (const boost::filesystem::filesystem_error& error) {
    ZYPH_LOG_ERROR("Exception while creating directory " << dataDirectory << " : "
                                                         << error.code().message());
    result = false;
  }
  return result;
}

bool ServiceConfig::getEnv(const std::string& name, std::string& value) const {
  std::map<std::string, std::string>::const_iterator it = m_env.find(name);
  if (it == m_env.end()) {
    // Cleared on each failing return, so the caller cannot take an earlier answer for this one.
    value.clear();
    return false;
  }
  try {
    value = it->second;
    return true;
  } catch (const std::bad_alloc&) {
    value.clear();
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to read property (" << std::strerror(ENOMEM) << "). name=" << name);
    });
    return false;
  }
}

bool ServiceConfig::get(const std::string& name, std::string& value) {
  if (isPathName(name)) return getEnv(name, value);
  return Config::get(name, value);
}

bool ServiceConfig::get(const std::string& name, std::string& value, std::string& baseValue) {
  if (isPathName(name)) {
    // A path entry comes from no file, so it has no base value.
    baseValue.clear();
    return getEnv(name, value);
  }
  return Config::get(name, value, baseValue);
}

bool ServiceConfig::set(const std::string& name, const std::string& value) {
  // Refused before Config is reached, so nothing is written or logged.
  if (isPathName(name)) return false;
  return Config::set(name, value);
}

bool ServiceConfig::get(const std::string& name, std::string& value, FreshnessPass& pass) {
  // Path entries do not depend on the files, so pass is left untouched for them.
  if (isPathName(name)) return getEnv(name, value);
  return Config::get(name, value, pass);
}

bool ServiceConfig::get(const std::string& name, std::string& value, std::string& baseValue,
                        FreshnessPass& pass) {
  if (isPathName(name)) {
    baseValue.clear();
    return getEnv(name, value);
  }
  return Config::get(name, value, baseValue, pass);
}

bool ServiceConfig::set(const std::string& name, const std::string& value, FreshnessPass& pass) {
  if (isPathName(name)) return false;
  return Config::set(name, value, pass);
}

void ServiceConfig::getValues(std::map<std::string, std::string>& values) {
  Config::getValues(values);
  try {
    // Added last, so a path entry replaces an equal name already in the map.
    for (const auto& entry : m_env) values[entry.first] = entry.second;
  } catch (const std::bad_alloc&) {
    // A partly filled map would look like a complete answer, so the caller gets an empty one.
    values.clear();
    logOutOfMemory(
        [&] { ZYPH_LOG_ERROR("failed to read configuration (" << std::strerror(ENOMEM) << ")"); });
  }
}

}  // namespace ZYPH
