// The registry over a services.xml whose services live in /opt/korvat/var/lib/zyph.
#include "host_defaults.h"
#include "zyph/system.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <string>
#include <vector>

#include "log_capture.h"
#include "testing.h"
#include "zyph/log.h"

namespace {

// Ends in a slash because service names are appended to it directly.
const std::string kRoot = "/opt/korvat/var/lib/zyph/";

// The log is captured from the fixture's construction, so a test that wants only later messages
// must call clearLog first.
class SystemTest : public zyph_testing::HostDefaults {
 protected:
  std::string log() const { return m_log.text(); }
  void clearLog() const { m_log.clear(); }

  // Writes the two files a service is loaded from. The property "who" holds the service's own
  // name, which gives the property test a known base value. The scripts text goes unescaped into
  // the scripts element, so it must be valid XML.
  static void makeService(const std::string& name, const std::string& scripts = "") {
    zyph_testing::writeFile(kRoot + name + "/service.xml",
                            "<ZYPH-service><scripts>" + scripts + "</scripts></ZYPH-service>");
    zyph_testing::writeFile(kRoot + name + "/provider/provider.xml",
                            zyph_testing::propertyFile({{"who", name}}));
  }
  // Writes a registry file into its own directory and returns the directory.
  std::string registry(const std::string& name, const std::string& content) const {
    // Each name gets its own directory, so one test can hold several registry files side by side.
    zyph_testing::writeFile(m_dir.file(name + "/services.xml"), content);
    return m_dir.file(name);
  }

  zyph_testing::TempDir m_dir;
  zyph_testing::LogCapture m_log;
};

// The file lists b before a, yet a must come first. The service without a name and the element
// called other are passed over without an error in the log.
TEST_F(SystemTest, RegistersNamedServicesInNameOrder) {
  makeService("a");
  makeService("b");
  ZYPH::System system;
  ASSERT_TRUE(system.init(registry("r",
                                   "<zyph><services>"
                                   "<service name=\"b\" extra=\"ignored\"/><service/>"
                                   "<other name=\"c\"/><service name=\"a\"/>"
                                   "</services></zyph>")));
  EXPECT_EQ(std::string::npos, log().find("[ERROR]"));
  EXPECT_EQ(2u, system.getServicesSize());
  // Starts with one null entry: were the list appended to instead of cleared, the size would be 3
  // and not 2.
  std::vector<ZYPH::Service*> services{nullptr};
  ASSERT_EQ(2u, system.getServices(services));
  ASSERT_EQ(2u, services.size());
  EXPECT_EQ("a", services[0]->getName());
  EXPECT_EQ(kRoot + "a", services[0]->getPath());
  EXPECT_EQ(kRoot + "b", services[1]->getPath());
  EXPECT_EQ(services[1], system.getService("b"));
  // The name c appears only on an element called other, which does not register anything.
  EXPECT_EQ(nullptr, system.getService("c"));

  system.clear();
  EXPECT_EQ(0u, system.getServicesSize());
}

// Covers both kinds of repetition: the same name twice in one file, and a name registered again by
// a second init without a clear between them.
TEST_F(SystemTest, LaterRegistrationReplacesTheEarlierAndOthersStay) {
  makeService("a");
  makeService("b");
  ZYPH::System system;
  ASSERT_TRUE(system.init(registry(
      "r1", "<zyph><services><service name=\"a\"/><service name=\"a\"/></services></zyph>")));
  EXPECT_EQ(1u, system.getServicesSize());

  // The replacement reads the service description afresh.
  makeService("a", "<script name=\"s\" type=\"START\" command=\"touch started\"/>");
  ASSERT_TRUE(system.init(registry(
      "r2", "<zyph><services><service name=\"b\"/><service name=\"a\"/></services></zyph>")));
  EXPECT_EQ(2u, system.getServicesSize());
  ASSERT_NE(nullptr, system.getService("a"));
  // The script was written after the first load, so it can run only if the new object took the old
  // one's place. Its command uses a relative name, and the file is expected in the service's own
  // directory.
  ASSERT_TRUE(system.getService("a")->runScripts(4));
  EXPECT_TRUE(boost::filesystem::exists(kRoot + "a/started"));
}

// No files are made for "broken", so its init fails. The load still succeeds, and the service
// listed after it is registered.
TEST_F(SystemTest, ServiceThatCannotBeInitialisedIsLeftOut) {
  makeService("a");
  ZYPH::System system;
  ASSERT_TRUE(system.init(registry(
      "r", "<zyph><services><service name=\"broken\"/><service name=\"a\"/></services></zyph>")));
  EXPECT_EQ(1u, system.getServicesSize());
  EXPECT_EQ(nullptr, system.getService("broken"));
  const std::string text = log();
  // Two messages are expected in this order: the cause, naming the file that did not open, and
  // then the registry's note on which service was dropped.
  const std::size_t own = text.find(
      "[ERROR] failed to load file (Failed to open file). file=" + kRoot + "broken/service.xml\n");
  const std::size_t registry =
      text.find("[ERROR] Unable to initialize provider component for service: broken\n");
  ASSERT_NE(std::string::npos, own) << text;
  ASSERT_NE(std::string::npos, registry);
  EXPECT_LT(own, registry);
}

// Some refused names would lead back to the home of alpha, such as "alpha//" and "../zyph/alpha",
// giving one directory two names. Others name no single entry or lead out of the services folder.
TEST_F(SystemTest, NameThatIsNotOnePlainPathComponentIsRefused) {
  makeService("alpha");
  // A service that a name climbing out of the services folder would reach.
  zyph_testing::writeFile("/tmp/outside/service.xml", "<ZYPH-service/>");
  // The outside directory gets both service files, so a missing file cannot be the reason the
  // entry is left out.
  zyph_testing::writeFile("/tmp/outside/provider/provider.xml", "<service><properties/></service>");
  // The last name climbs six levels from a folder five levels deep. The extra step stays at the
  // root, so the path ends at /tmp/outside.
  const std::string refused[] = {
      "alpha//", "../zyph/alpha", "", ".", "..", "a/b", "../../../../../../tmp/outside"};
  std::string services = "<service name=\"alpha\"/>";
  for (const std::string& name : refused) services += "<service name=\"" + name + "\"/>";
  const std::string directory = registry("r", "<zyph><services>" + services + "</services></zyph>");

  ZYPH::System system;
  ASSERT_TRUE(system.init(directory));
  EXPECT_EQ(1u, system.getServicesSize());
  EXPECT_NE(nullptr, system.getService("alpha"));
  for (const std::string& name : refused) {
    EXPECT_TRUE(m_log.logged("[ERROR] invalid service name (not a plain directory name). file=" +
                             directory + "/services.xml, name=" + name))
        << name;
  }
  // Neither a runtime property file nor a data folder may have appeared next to the outside
  // service's files.
  EXPECT_FALSE(boost::filesystem::exists("/tmp/outside/provider/provider-runtime.xml"));
  EXPECT_FALSE(boost::filesystem::exists("/tmp/outside/data"));
  // This folder lies outside m_dir, so the test removes it itself.
  boost::filesystem::remove_all("/tmp/outside");
}

// One good load comes first, so each failing init can be shown to keep the service already
// registered.
TEST_F(SystemTest, UnusableRegistryFileLeavesTheRegistryAsItWas) {
  makeService("a");
  ZYPH::System system;
  ASSERT_TRUE(
      system.init(registry("good", "<zyph><services><service name=\"a\"/></services></zyph>")));

  struct Case {
    std::string directory;
    std::string message;
  };
  // A directory takes the place of the file here, which must be reported differently from a file
  // that is absent.
  boost::filesystem::create_directories(m_dir.file("isdir/services.xml"));
  // For the malformed file the expected message stops at the opening parenthesis, leaving the
  // parser's own wording open. In the last case a service sits directly under the root, where it
  // must not be picked up.
  const Case cases[] = {
      {m_dir.file("isdir"),
       "failed to load file " + m_dir.file("isdir/services.xml") + "(Is a directory)"},
      {m_dir.file("none"),
       "failed to load file " + m_dir.file("none/services.xml") + "(Failed to open file)"},
      {registry("bad", "<zyph><services>"),
       "failed to load file " + m_dir.file("bad/services.xml") + "("},
      {registry("noroot", "<!-- empty -->"),
       "invalid file " + m_dir.file("noroot/services.xml") + " (missing root element)"},
      {registry("noservices", "<zyph><service name=\"b\"/></zyph>"),
       "invalid file " + m_dir.file("noservices/services.xml") + " (missing services element)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    // Without this, a message left by an earlier case could satisfy the search below.
    clearLog();
    EXPECT_FALSE(system.init(c.directory));
    EXPECT_NE(std::string::npos, log().find("[ERROR] " + c.message)) << log();
    EXPECT_EQ(1u, system.getServicesSize());
  }
}

TEST_F(SystemTest, PropertiesByServiceName) {
  makeService("a");
  ZYPH::System system;
  ASSERT_TRUE(
      system.init(registry("r", "<zyph><services><service name=\"a\"/></services></zyph>")));
  clearLog();

  // The outputs start with wrong contents, so the checks prove that a lookup on an unknown service
  // resets them.
  std::string value = "stale", base = "stale";
  bool found = true;
  EXPECT_FALSE(system.getServiceProperty("nobody", "who", value, found));
  EXPECT_FALSE(found);
  EXPECT_EQ("", value);
  // The call before has already reset these, so they are spoiled again for the overload that also
  // returns the base value.
  found = true;
  value = "stale";
  EXPECT_FALSE(system.getServiceProperty("nobody", "who", value, base, found));
  EXPECT_FALSE(found);
  EXPECT_EQ("", value);
  EXPECT_EQ("", base);
  EXPECT_FALSE(system.setServiceProperty("nobody", "who", "x"));
  // Asking for an unknown service is reported through the return value alone.
  EXPECT_EQ("", log());

  // A known service with an unknown property is the other kind of miss: the call succeeds and only
  // found is false.
  EXPECT_TRUE(system.getServiceProperty("a", "unknown", value, found));
  EXPECT_FALSE(found);
  ASSERT_TRUE(system.setServiceProperty("a", "who", "changed"));
  // The change must be in the runtime file as soon as setServiceProperty returns.
  EXPECT_NE(std::string::npos,
            zyph_testing::readFile(kRoot + "a/provider/provider-runtime.xml").find("changed"));
  ASSERT_TRUE(system.getServiceProperty("a", "who", value, base, found));
  EXPECT_TRUE(found);
  EXPECT_EQ("changed", value);
  // The base value is still the one from provider.xml, while value shows the change.
  EXPECT_EQ("a", base);
}

}  // namespace
