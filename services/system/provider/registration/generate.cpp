// Writes the module's MOF and its registration files from the meta records linked into this
// program, which are the module's own schema objects.
//   zyph-registration-files OUTPUT_DIR VENDOR VERSION
#include <cstdio>
#include <fstream>
#include <string>

#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "registration_files.h"

// Unoptimised, the runtime's header leaves a reference to this symbol in every schema object. This
// program reads only their meta records, and it runs on the build machine whatever runtime the
// module is built against (an installed one, or ours built with a sanitizer), so it defines the
// runtime's one symbol itself instead of loading the runtime. It is declared, by the runtime's
// header, with C++ linkage.
int __cimple_version_1_1_0 = 1;

namespace {

// The module's providers and their classes, by provider name. The registration host test holds
// this against the loaded module's own registrations.
registration::Module systemModule(const std::string& vendor, const std::string& version) {
  return {"ZYPH_System_Module",
          vendor,
          version,
          "root/cimv2",
          {{"ZYPH_ComputerSystem_Provider", &cimple::ZYPH_ComputerSystem::static_meta_class},
           {"ZYPH_OperatingSystem_Provider", &cimple::ZYPH_OperatingSystem::static_meta_class}}};
}

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "zyph-registration-files: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: zyph-registration-files OUTPUT_DIR VENDOR VERSION\n");
    return 2;
  }
  const std::string dir = argv[1];
  const registration::Module module = systemModule(argv[2], argv[3]);
  bool ok = write(dir + "/" + registration::kClassesFile, registration::classesMof(module));
  ok = write(dir + "/" + registration::kPegasusFile, registration::pegasusRegistration(module)) &&
       ok;
  ok = write(dir + "/" + registration::kSfcbFile, registration::sfcbRegistration(module)) && ok;
  return ok ? 0 : 1;
}
