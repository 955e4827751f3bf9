// The MOF and registration files as the build wrote them are what the loaded module's own
// registrations and meta records give: the generator's list of providers cannot drift from the
// module's.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "module_harness.h"
#include "registration_files.h"
#include "testing.h"

namespace {

std::string built(const char* name) {
  return zyph_testing::readFile(std::string(REGISTRATION_DIR) + "/" + name);
}

TEST(RegistrationFiles, AreWhatTheLoadedModuleRegisters) {
  module_testing::Module loaded;
  registration::Module module{"", ZYPH_VENDOR, ZYPH_VERSION, "root/cimv2", {}};
  for (const cimple::Registration* r = loaded.head(); r; r = r->next) {
    if (module.name.empty()) module.name = r->module_name;
    EXPECT_EQ(module.name, r->module_name);
    module.providers.push_back({r->provider_name, r->meta_class});
  }
  ASSERT_EQ(module.providers.size(), 2u);
  std::sort(module.providers.begin(), module.providers.end(),
            [](const registration::Provider& a, const registration::Provider& b) {
              return a.name < b.name;
            });

  EXPECT_EQ(built(registration::kClassesFile), registration::classesMof(module));
  EXPECT_EQ(built(registration::kPegasusFile), registration::pegasusRegistration(module));
  EXPECT_EQ(built(registration::kSfcbFile), registration::sfcbRegistration(module));
}

}  // namespace
