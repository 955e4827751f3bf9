// The service registry (ZYPH::System::init over a services.xml), inside the host sandbox, whose
// private /opt holds the services' fixed home folder: every registered service has a name that
// is one plain entry of that folder and is served from its own home there; nothing outside the
// home of a registered service is written, however a name tries to climb out or to reach a home
// under another name; a registry that refuses its file holds no service, and it refuses one that
// the XML library would nest deeper than kMaxXmlDepth or give an element more than
// kMaxXmlAttributes attributes.
//
// Input: the bytes of services.xml.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "testing.h"
#include "zyph/system.h"
#include "zyph/xml_file.h"

namespace {

using zyph_testing::writeFile;

const std::string kHome = "/opt/korvat/var/lib/zyph";

// Real services, each with the property "who" holding its own name.
const char* const kServices[] = {"alpha", "beta"};

// Folders that hold a service's files but are no service's home: a name that reaches one of
// them must not make the registry write there.
const char* const kDecoys[] = {"/tmp/outside", "/opt/korvat/var/lib/outside", "/opt/korvat/var/lib",
                               "/opt/korvat/var/lib/zyph", "/opt/korvat/var/lib/zyph/alpha/inner"};

void plantService(const std::string& folder, const std::string& who) {
  writeFile(folder + "/service.xml", "<service/>\n");
  writeFile(folder + "/provider/provider.xml", zyph_testing::propertyFile({{"who", who}}));
}

const zyph_testing::TempDir& setUp() {
  zyph_fuzz::requireSandbox("registry_fuzz");
  zyph_fuzz::quietLogs();
  for (const char* decoy : kDecoys) plantService(decoy, "decoy");
  for (const char* name : kServices) plantService(kHome + "/" + name, name);
  return *new zyph_testing::TempDir;
}

bool isPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zyph_testing::TempDir& scratch = setUp();
  writeFile(scratch.file("services.xml"), std::string(reinterpret_cast<const char*>(data), size));

  ZYPH::System registry;
  const bool read = registry.init(scratch.path());
  const std::string content(reinterpret_cast<const char*>(data), size);
  const ZYPH::XmlExtent extent =
      ZYPH::measureXml(content, ZYPH::kMaxXmlDepth, ZYPH::kMaxXmlAttributes);
  if (extent.depth > ZYPH::kMaxXmlDepth || extent.attributes > ZYPH::kMaxXmlAttributes) {
    FUZZ_CHECK(!read, "a services.xml beyond the limits was read");
  }
  std::vector<ZYPH::Service*> services;
  FUZZ_CHECK(registry.getServices(services) == registry.getServicesSize(),
             "the service counts differ");
  if (!read) FUZZ_CHECK(services.empty(), "a registry that refused its file holds services");

  std::string previous;
  for (ZYPH::Service* service : services) {
    const std::string& name = service->getName();
    FUZZ_CHECK(isPlainName(name),
               "a service name that is not one plain folder entry was registered");
    FUZZ_CHECK(previous.empty() || previous < name, "the services are not in name order");
    previous = name;
    FUZZ_CHECK(registry.getService(name) == service,
               "getService does not find a registered service");
    FUZZ_CHECK(service->getPath() == kHome + "/" + name, "a service lives outside its home");
    std::string who;
    bool found = false;
    FUZZ_CHECK(registry.getServiceProperty(name, "who", who, found) && found && who == name,
               "a service is not served from its own home");
  }
  for (const char* decoy : kDecoys) {
    FUZZ_CHECK(!zyph_fuzz::exists(std::string(decoy) + "/provider/provider-runtime.xml") &&
                   !zyph_fuzz::exists(std::string(decoy) + "/data"),
               std::string("the registry wrote into ") + decoy);
  }
  std::string value = "earlier";
  bool found = true;
  FUZZ_CHECK(!registry.getServiceProperty("no such service", "who", value, found) && !found &&
                 value.empty(),
             "an unknown service answered");
  return 0;
}
