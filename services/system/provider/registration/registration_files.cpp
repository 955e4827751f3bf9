#include "registration_files.h"

#include "mof/class_mof.h"
#include "mof/literals.h"

namespace registration {

// A const at namespace scope is private to its source file by default; the extern declarations in
// the included header are what let generate.cpp link to these three. The commands inside the texts
// use the same constants, so they follow a renamed file.
const char kClassesFile[] = "ZYPH_System.mof";
const char kPegasusFile[] = "ZYPH_System_Registration.mof";
const char kSfcbFile[] = "ZYPH_System.sfcb.reg";

namespace {

// Takes a single string value and writes it quoted: "Vendor" with the value X gives `    Vendor =
// "X";`.
std::string property(const char* name, const std::string& value) {
  return std::string("    ") + name + " = " + mof::mofString(value) + ";\n";
}

// "by NAME VERSION (VENDOR)", for the files' first comment.
std::string origin(const Module& module) {
  // The result lands unescaped in a comment line, so a line break in any of the three parts would
  // push the rest out of the comment.
  return module.name + " " + module.version + " (" + module.vendor + ")";
}

}  // namespace

// The texts are written one line of the file a line of source, which clang-format would break up.
// clang-format off
std::string classesMof(const Module& module) {
  std::string out =
      "// " + std::string(kClassesFile) + ": the CIM classes served by the provider module " +
      origin(module) + ",\n"
      "// generated from the module's meta records. Their superclasses come from the DMTF CIM\n"
      "// schema, which the namespace " + module.name_space + " must already hold.\n"
      "//   OpenPegasus: cimmof -n " + module.name_space + " " + kClassesFile + "\n"
      "//   SFCB:        sfcbstage -n " + module.name_space + " -r " + kSfcbFile + " " +
      kClassesFile + "\n";
  for (const Provider& provider : module.providers)
    out += "\n" + mof::classMof(provider.meta_class, false);
  return out;
}

std::string pegasusRegistration(const Module& module) {
  std::string out =
      "// " + std::string(kPegasusFile) + ": the registration of the provider module " +
      origin(module) + "\n"
      "// with OpenPegasus, generated from the module's registrations. Compile it into the\n"
      "// interop namespace after the classes (" + kClassesFile + "):\n"
      "//   cimmof -n root/PG_InterOp " + kPegasusFile + "\n"
      "\n"
      "instance of PG_ProviderModule\n{\n" +
      property("Name", module.name) + property("Location", module.name) +
      property("Vendor", module.vendor) + property("Version", module.version) +
      property("InterfaceType", "CMPI") + property("InterfaceVersion", "2.0.0") + "};\n";
  for (const Provider& provider : module.providers) {
    out += "\ninstance of PG_Provider\n{\n" + property("Name", provider.name) +
           property("ProviderModuleName", module.name) + "};\n";
    // ProviderModuleName and ProviderName must repeat the Name values written above, since these
    // strings alone tie the three instances together. Namespaces is an array, so its braces are
    // written here instead of through property.
    out += "\ninstance of PG_ProviderCapabilities\n{\n" +
           property("ProviderModuleName", module.name) + property("ProviderName", provider.name) +
           property("CapabilityID", provider.meta_class->name) +
           property("ClassName", provider.meta_class->name) +
           "    Namespaces = {" + mof::mofString(module.name_space) + "};\n"
           "    ProviderType = {2, 5};  // instance, method\n"
           "    SupportedProperties = NULL;  // all\n"
           "    SupportedMethods = NULL;  // all\n"
           "};\n";
  }
  return out;
}

std::string sfcbRegistration(const Module& module) {
  std::string out =
      "# " + std::string(kSfcbFile) + ": the registration of the provider module " +
      origin(module) + "\n"
      "# with SFCB, generated from the module's registrations. Stage it with the classes,\n"
      "# rebuild the repository, then restart SFCB:\n"
      "#   sfcbstage -n " + module.name_space + " -r " + kSfcbFile + " " + kClassesFile + "\n"
      "#   sfcbrepos -f\n";
  for (const Provider& provider : module.providers) {
    // Values go in unquoted, unlike in MOF. The meta_class pointer is followed without a check and
    // must not be null.
    out += std::string("\n[") + provider.meta_class->name + "]\n" +
           "   provider: " + provider.name + "\n" +
           "   location: " + module.name + "\n" +
           "   type: instance method\n" +
           "   namespace: " + module.name_space + "\n";
  }
  return out;
}
// clang-format on

}  // namespace registration
