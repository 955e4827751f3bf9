// Instance paths and quoted values as the tool reads them: the forms CIM clients write, and the
// texts it refuses.
#include "cimom/path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cimom::NamedValue;
using cimom::ObjectPath;

const char kKeys[] = "ZYPH_OperatingSystem.CreationClassName=\"ZYPH_OperatingSystem\",Name=\"a\"";

TEST(ObjectPath, ReadsNamespacesAndHostsAsClientsWriteThem) {
  const std::vector<NamedValue> keys = {{"CreationClassName", "ZYPH_OperatingSystem"},
                                        {"Name", "a"}};
  const std::string body = kKeys;
  const struct {
    std::string text;
    std::string name_space;
    std::vector<NamedValue> keys;
  } cases[] = {
      {body, "", keys},
      {"ZYPH_OperatingSystem", "", {}},
      {"root/cimv2:" + body, "root/cimv2", keys},
      {"ROOT/CimV2:ZYPH_OperatingSystem", "ROOT/CimV2", {}},
      {"root/PG_InterOp:" + body, "root/PG_InterOp", keys},
      {"http://localhost:5988/root/cimv2:" + body, "root/cimv2", keys},
      {"http://localhost/root/cimv2:ZYPH_OperatingSystem", "root/cimv2", {}},
      {"HTTPS://admin:s3cr:t=@10.0.0.1:5989/root/cimv2:" + body, "root/cimv2", keys},
      {"http://[::1]:5988/root/cimv2:" + body, "root/cimv2", keys},
      {"https://user@appliance.example.com/root/cimv2:" + body, "root/cimv2", keys},
      // As wbemcli prints paths: a host with its port, no scheme.
      {"localhost:5988/root/cimv2:" + body, "root/cimv2", keys},
      {"admin@localhost:5988/root/cimv2:ZYPH_OperatingSystem", "root/cimv2", {}},
      // Without a port or user, what comes before the colon is all namespace.
      {"localhost/root/cimv2:ZYPH_OperatingSystem", "localhost/root/cimv2", {}},
      // Colons, slashes and schemes inside values are the values'.
      {"ZYPH_X.Name=\"http://h:1/root/cimv2:Y\",Zone=a:b",
       "",
       {{"Name", "http://h:1/root/cimv2:Y"}, {"Zone", "a:b"}}},
      {"ZYPH_X.Name=http://h/a:b", "", {{"Name", "http://h/a:b"}}},
  };
  for (const auto& c : cases) {
    ObjectPath path;
    std::string error;
    ASSERT_TRUE(cimom::parseObjectPath(c.text, path, error)) << c.text << ": " << error;
    EXPECT_EQ(path.name_space, c.name_space) << c.text;
    EXPECT_EQ(path.class_name,
              c.text.find("ZYPH_X") != std::string::npos ? "ZYPH_X" : "ZYPH_OperatingSystem")
        << c.text;
    EXPECT_EQ(path.keys, c.keys) << c.text;
  }
}

TEST(ObjectPath, RefusesWhatIsNoPath) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"ftp://localhost/root/cimv2:ZYPH_X",
       "URL ftp://localhost/root/cimv2:ZYPH_X has the scheme ftp, not http or https"},
      {"http://localhost:5988",
       "URL http://localhost:5988 names no namespace and class after its host"},
      {"http://localhost:5988/ZYPH_X.Name=\"a\"",
       "URL http://localhost:5988/ZYPH_X.Name=\"a\" names no namespace and class after its host"},
      {":ZYPH_X", "path :ZYPH_X has an empty namespace before its class"},
      {"localhost:5988/:ZYPH_X",
       "path localhost:5988/:ZYPH_X has an empty namespace before its class"},
      {"root/cimv2:", "path root/cimv2: names no class after its namespace"},
      {"root/cimv2:ZYPH_X.Name",
       "instance path ZYPH_X.Name has a key without a name or a value (in root/cimv2:ZYPH_X.Name)"},
      {"ZYPH_X.Name=\"a\"b", "instance path ZYPH_X.Name=\"a\"b goes on after the value of Name"},
      {"ZYPH_X.Name=\"a\\x00z\"",
       "value ZYPH_X.Name=\"a\\x00z\" holds the zero byte \\x00, which a CIM string cannot carry"},
  };
  for (const auto& c : cases) {
    ObjectPath path;
    std::string error;
    EXPECT_FALSE(cimom::parseObjectPath(c.text, path, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A zero byte would end the value where the provider reads it: no escape may stand for one,
// however it is written, in a value or in a path's key.
TEST(QuotedValue, RefusesTheZeroByteAndTakesEveryOtherByte) {
  for (const char* escape : {"\\x00", "\\x0", "\\X000", "\\x0000"}) {
    const std::string text = std::string("\"Europe/Berlin") + escape + "junk\"";
    std::string value = "unchanged", error;
    EXPECT_FALSE(cimom::unquoteValue(text, value, error)) << text;
    EXPECT_EQ(error, "value " + text + " holds the zero byte " + escape +
                         ", which a CIM string cannot carry");
    ObjectPath path;
    EXPECT_FALSE(cimom::parseObjectPath("ZYPH_X.Name=" + text, path, error)) << text;
    EXPECT_NE(error.find("holds the zero byte"), std::string::npos) << error;
  }
  std::string value, error;
  ASSERT_TRUE(cimom::unquoteValue("\"\\x01\\x0041\\xff\\x000A\"", value, error)) << error;
  EXPECT_EQ(value,
            "\x01"
            "A\xff\n");
  EXPECT_FALSE(cimom::unquoteValue("\"\\x100\"", value, error));
  EXPECT_EQ(error, "value \"\\x100\" holds an escape \\x that is not a byte");
}

}  // namespace
