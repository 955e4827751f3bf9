// The MOF and registration files as the build wrote them, held against the class definitions
// and the module's registrations written out by hand.
#include <string>

#include <gtest/gtest.h>

#include "testing.h"

namespace {

// The file's text without its whole-line comments.
std::string content(const char* name, const char* comment) {
  std::string text = zyph_testing::readFile(std::string(REGISTRATION_DIR) + "/" + name);
  std::string out;
  std::string::size_type start = 0;
  while (start < text.size()) {
    std::string::size_type end = text.find('\n', start);
    // Moves past the line break, so each line keeps its own and the kept lines join up unchanged.
    // A last line without one runs to the end of the text. With "// a\nb", the first pass takes 0
    // to 5 and drops it, the second takes 5 to 6 and keeps "b".
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(start, end - start);
    // Only a comment mark in the first column drops a line; indented lines and remarks after a
    // value stay, so the expected texts must contain them. A line shorter than the mark, such as a
    // blank one, compares unequal and is kept.
    if (line.compare(0, std::string(comment).size(), comment) != 0) out += line;
    start = end;
  }
  return out;
}

// The comparison is exact, so the order of classes and features, the spacing and the blank line
// before each class all count. The empty body of the first class shows that inherited features are
// not repeated.
TEST(RegistrationFiles, ClassesAreTheTwoServedClassesWithTheFeaturesTheyAdd) {
  EXPECT_EQ(content("ZYPH_System.mof", "//"),
            "\n"
            "class ZYPH_ComputerSystem : CIM_ComputerSystem\n"
            "{\n"
            "};\n"
            "\n"
            "class ZYPH_OperatingSystem : CIM_OperatingSystem\n"
            "{\n"
            "    boolean RunningInOVFEnv;\n"
            "    boolean OVFEnvContentAvailable;\n"
            "    uint16 GetOVFEnvContent([In, Out] string Content);\n"
            "    uint16 SetTimeZone([In] string TimeZone);\n"
            "    uint16 GetTimeZone([In, Out] string Timezone);\n"
            "};\n");
}

// The texts are written one line of the file a line of source, which clang-format would break up.
// clang-format off
std::string pegasusProvider(const std::string& provider, const std::string& class_name) {
  return "\ninstance of PG_Provider\n{\n"
         "    Name = \"" + provider + "\";\n"
         "    ProviderModuleName = \"ZYPH_System_Module\";\n"
         "};\n"
         "\ninstance of PG_ProviderCapabilities\n{\n"
         "    ProviderModuleName = \"ZYPH_System_Module\";\n"
         "    ProviderName = \"" + provider + "\";\n"
         "    CapabilityID = \"" + class_name + "\";\n"
         "    ClassName = \"" + class_name + "\";\n"
         "    Namespaces = {\"root/cimv2\"};\n"
         "    ProviderType = {2, 5};  // instance, method\n"
         "    SupportedProperties = NULL;  // all\n"
         "    SupportedMethods = NULL;  // all\n"
         "};\n";
}

// ZYPH_VENDOR and ZYPH_VERSION must be string literals, because they are joined to their
// neighbours at compile time, and must equal the arguments the generator was run with. The
// providers follow in the order that systemModule lists them.
TEST(RegistrationFiles, PegasusGetsTheModuleAndEachProviderWithItsClass) {
  EXPECT_EQ(content("ZYPH_System_Registration.mof", "//"),
            "\n"
            "instance of PG_ProviderModule\n"
            "{\n"
            "    Name = \"ZYPH_System_Module\";\n"
            "    Location = \"ZYPH_System_Module\";\n"
            "    Vendor = \"" ZYPH_VENDOR "\";\n"
            "    Version = \"" ZYPH_VERSION "\";\n"
            "    InterfaceType = \"CMPI\";\n"
            "    InterfaceVersion = \"2.0.0\";\n"
            "};\n" +
                pegasusProvider("ZYPH_ComputerSystem_Provider", "ZYPH_ComputerSystem") +
                pegasusProvider("ZYPH_OperatingSystem_Provider", "ZYPH_OperatingSystem"));
}
// clang-format on

TEST(RegistrationFiles, SfcbGetsAStanzaPerClass) {
  EXPECT_EQ(content("ZYPH_System.sfcb.reg", "#"),
            "\n"
            "[ZYPH_ComputerSystem]\n"
            "   provider: ZYPH_ComputerSystem_Provider\n"
            "   location: ZYPH_System_Module\n"
            "   type: instance method\n"
            "   namespace: root/cimv2\n"
            "\n"
            "[ZYPH_OperatingSystem]\n"
            "   provider: ZYPH_OperatingSystem_Provider\n"
            "   location: ZYPH_System_Module\n"
            "   type: instance method\n"
            "   namespace: root/cimv2\n");
}

TEST(RegistrationFiles, EachFileSaysHowToUseIt) {
  const struct {
    const char* file;
    const char* command;
  } cases[] = {
      {"ZYPH_System.mof", "//   OpenPegasus: cimmof -n root/cimv2 ZYPH_System.mof\n"},
      {"ZYPH_System_Registration.mof",
       "//   cimmof -n root/PG_InterOp ZYPH_System_Registration.mof\n"},
      {"ZYPH_System.sfcb.reg",
       "#   sfcbstage -n root/cimv2 -r ZYPH_System.sfcb.reg ZYPH_System.mof\n"},
  };
  for (const auto& c : cases) {
    std::string text = zyph_testing::readFile(std::string(REGISTRATION_DIR) + "/" + c.file);
    EXPECT_NE(text.find(c.command), std::string::npos) << c.file << ":\n" << text;
  }
}

}  // namespace
