// A service (ZYPH::Service) over its four files, in a private home folder: whatever the files
// hold, a service that does not initialise serves nothing and has touched nothing; one that does
// serves each property from the newest of its three provider files that has it (with the shipped
// value as the base value), keeps the main and deploy files as they were and keeps an unreadable
// runtime file's content beside the new one; a property write either reads back in a new service
// over the same home, or is refused with every file as it was and the service answering as before.
// A service whose service.xml or provider.xml the XML library would nest deeper than kMaxXmlDepth
// does not initialise. Scripts are never run.
//
// Input: service.xml %% provider.xml %% provider-deploy.xml %% provider-runtime.xml
//        [%% name [%% value]]. An empty or missing piece is a file that does not exist.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "testing.h"
#include "zyph/config.h"
#include "zyph/service.h"
#include "zyph/xml_file.h"

namespace {

using Values = std::map<std::string, std::string>;
using Tree = std::map<std::string, std::string>;
using zyph_fuzz::snapshot;
using zyph_testing::readFile;

const char* const kFiles[] = {"service.xml", "provider/provider.xml",
                              "provider/provider-deploy.xml", "provider/provider-runtime.xml"};
const char kRuntime[] = "provider/provider-runtime.xml";

// The properties of one file loaded on its own; false when it does not load.
bool fileValues(const std::string& path, Values& values) {
  configfile file(path);
  const bool loaded = file.load();
  file.getValues(values);
  return loaded;
}

bool isPathName(const std::string& name) { return !name.empty() && name[0] == '$'; }

// Drops the names that begin with "$": those are answered from the service's path entries, and a
// file's property of such a name is never served.
Values withoutPathNames(Values values) {
  for (auto it = values.begin(); it != values.end();) {
    it = isPathName(it->first) ? values.erase(it) : std::next(it);
  }
  return values;
}

// What the stack must answer: each property name from the newest file that has it.
Values expectedValues(const std::string& home, Values& base) {
  fileValues(home + "/provider/provider.xml", base);
  Values merged = base;
  for (const char* file : {"/provider/provider-deploy.xml", "/provider/provider-runtime.xml"}) {
    Values newer;
    fileValues(home + file, newer);
    for (const auto& entry : newer) merged[entry.first] = entry.second;
  }
  return withoutPathNames(merged);
}

void checkRefusesEverything(ZYPH::Service& service) {
  std::string value = "earlier";
  std::string baseValue = "earlier";
  bool found = true;
  FUZZ_CHECK(!service.getProperty("name", value, found) && !found && value.empty(),
             "a service that is not initialised answered");
  found = true;
  FUZZ_CHECK(!service.getProperty("name", value, baseValue, found) && !found && value.empty() &&
                 baseValue.empty(),
             "a service that is not initialised answered");
  FUZZ_CHECK(!service.setProperty("name", "value"),
             "a service that is not initialised took a write");
}

// True when the service's description, main and deploy files are in both trees alike.
bool keptReadOnlyFiles(const Tree& before, const Tree& after) {
  for (const char* file :
       {"service.xml", "provider/provider.xml", "provider/provider-deploy.xml"}) {
    const auto was = before.find(file);
    const auto is = after.find(file);
    if (was == before.end() ? is != after.end() : is == after.end() || was->second != is->second) {
      return false;
    }
  }
  return true;
}

void checkServes(ZYPH::Service& service, const std::string& home, const Tree& before) {
  const Tree now = snapshot(home);
  FUZZ_CHECK(keptReadOnlyFiles(before, now), "init changed a file other than the runtime file");
  FUZZ_CHECK(now.count("data") == 1 && now.at("data") == "dir", "init made no data folder");
  Values runtime;
  FUZZ_CHECK(fileValues(home + "/" + kRuntime, runtime),
             "after init the runtime file does not load");
  const auto oldRuntime = before.find(kRuntime);
  if (oldRuntime != before.end() && now.at(kRuntime) != oldRuntime->second) {
    const std::string aside = std::string(kRuntime) + ".";
    bool kept = false;
    for (const auto& entry : now) {
      kept = kept || (entry.first.compare(0, aside.size(), aside) == 0 &&
                      entry.second == oldRuntime->second);
    }
    FUZZ_CHECK(kept, "the unreadable runtime file was not kept aside");
  }

  Values base;
  const Values expected = expectedValues(home, base);
  Values served;
  service.getConfig().getValues(served);
  FUZZ_CHECK(served["$SERVICE_HOME_PATH"] == home && served["$SERVICE_DATA_PATH"] == home + "/data",
             "the path entries are wrong");
  FUZZ_CHECK(withoutPathNames(served) == expected, "getValues is not the stack of the three files");
  for (const auto& entry : expected) {
    std::string value;
    std::string baseValue = "earlier";
    bool found = false;
    FUZZ_CHECK(
        service.getProperty(entry.first, value, baseValue, found) && found && value == entry.second,
        "a property is not served from the newest file that has it");
    const auto shipped = base.find(entry.first);
    FUZZ_CHECK(baseValue == (shipped == base.end() ? std::string() : shipped->second),
               "the base value is not provider.xml's");
  }
}

void checkWrite(ZYPH::Service& service, const std::string& home, const std::string& name,
                const std::string& value) {
  const Tree before = snapshot(home);
  Values base;
  Values others = expectedValues(home, base);
  if (!service.setProperty(name, value)) {
    FUZZ_CHECK(snapshot(home) == before, "a refused property write changed a file");
    Values served;
    service.getConfig().getValues(served);
    FUZZ_CHECK(withoutPathNames(served) == others, "a refused property write changed an answer");
    return;
  }
  FUZZ_CHECK(!isPathName(name), "a path entry was written");
  FUZZ_CHECK(keptReadOnlyFiles(before, snapshot(home)),
             "a property write changed a file other than the runtime file");

  ZYPH::Service fresh("fuzz", home, false);
  FUZZ_CHECK(fresh.init(), "the service no longer initialises after a property write");
  std::string readBack;
  bool found = false;
  FUZZ_CHECK(fresh.getProperty(name, readBack, found) && found && readBack == value,
             "the property written does not read back");
  Values now;
  fresh.getConfig().getValues(now);
  now.erase(name);
  others.erase(name);
  for (const auto& entry : others) {
    FUZZ_CHECK(now.count(entry.first) == 1 && now.at(entry.first) == entry.second,
               "a property write changed another property");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> parts = zyph_fuzz::pieces(data, size, 6);
  const std::string home = zyph_fuzz::scratchFolder() + "/home";
  zyph_fuzz::emptyFolder(zyph_fuzz::scratchFolder());
  zyph_testing::writeFile(home + "/provider/.keep", "");
  for (std::size_t i = 0; i < 4 && i < parts.size(); ++i) {
    if (!parts[i].empty()) zyph_testing::writeFile(home + "/" + kFiles[i], parts[i]);
  }
  const Tree before = snapshot(home);

  ZYPH::Service service("fuzz", home, false);
  const bool initialised = service.init();
  for (std::size_t i = 0; i < 2 && i < parts.size(); ++i) {
    if (ZYPH::measureXml(parts[i], ZYPH::kMaxXmlDepth, ZYPH::kMaxXmlAttributes).depth >
        ZYPH::kMaxXmlDepth) {
      FUZZ_CHECK(!initialised, std::string("a service initialised over a ") + kFiles[i] +
                                   " nested deeper than the limit");
    }
  }
  if (!initialised) {
    checkRefusesEverything(service);
    FUZZ_CHECK(snapshot(home) == before, "a service that failed to initialise changed its files");
    return 0;
  }
  checkServes(service, home, before);
  if (parts.size() > 4) {
    checkWrite(service, home, parts[4], parts.size() > 5 ? parts[5] : std::string());
  }
  return 0;
}
