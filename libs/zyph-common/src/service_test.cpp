#include "zyph/service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/filesystem.hpp>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "config_test_allocations.h"
#include "log_capture.h"
#include "testing.h"
#include "zyph/file_writer.h"
#include "zyph/log.h"

namespace {

using zyph_testing::propertyFile;

// The attributes go in as they are, so a caller must write XML special characters as entities, as
// in "&amp;&amp;".
std::string scriptElement(const std::string& attributes) { return "<script " + attributes + "/>"; }

// The elements keep the order given, which is the order they run in. They are inserted unchecked,
// so a test can slip in an element that is no script.
std::string serviceFile(const std::vector<std::string>& scripts) {
  std::string text = "<ZYPH-service><scripts>";
  for (const std::string& script : scripts) text += script;
  return text + "</scripts></ZYPH-service>";
}

// A service home directory "home" in a temporary directory; the log goes beside it.
class ServiceTest : public ::testing::Test {
 protected:
  std::string log() const { return m_log.text(); }
  bool logged(const std::string& line) const { return m_log.logged(line); }
  std::string home(const std::string& file) const { return m_home + "/" + file; }

  // Writes the two files a service cannot be initialised without. A deploy or runtime file is left
  // to the test.
  void writeHome(const std::string& service,
                 const std::vector<std::pair<std::string, std::string>>& main) const {
    zyph_testing::writeFile(home("service.xml"), service);
    zyph_testing::writeFile(home("provider/provider.xml"), propertyFile(main));
  }

  zyph_testing::TempDir m_dir;
  zyph_testing::LogCapture m_log;
  const std::string m_home = m_dir.file("home");
};

TEST_F(ServiceTest, PropertiesOfAnInitialisedService) {
  writeHome(serviceFile({}), {{"vendor", "base"}, {"version", "1"}});
  zyph_testing::writeFile(home("provider/provider-runtime.xml"),
                          propertyFile({{"vendor", "runtime"}}));
  ZYPH::Service service("svc", m_home, true);
  EXPECT_EQ(m_home, service.getPath());

  std::string value = "stale", base = "kept";
  bool found = true;
  EXPECT_TRUE(service.getProperty("missing", value, found));
  EXPECT_FALSE(found);
  EXPECT_EQ("", value);
  EXPECT_TRUE(service.getProperty("missing", value, base, found));
  EXPECT_FALSE(found);
  EXPECT_EQ("kept", base);

  EXPECT_TRUE(service.getProperty("vendor", value, base, found));
  EXPECT_TRUE(found);
  EXPECT_EQ("runtime", value);
  EXPECT_EQ("base", base);
  EXPECT_TRUE(service.getProperty("$SERVICE_HOME_PATH", value, base, found));
  EXPECT_TRUE(found);
  EXPECT_EQ(m_home, value);
  EXPECT_EQ("", base);

  EXPECT_FALSE(service.setProperty("$SERVICE_DATA_PATH", "/x"));
  const std::string main = zyph_testing::readFile(home("provider/provider.xml"));
  EXPECT_TRUE(service.setProperty("version", "2"));
  EXPECT_EQ(main, zyph_testing::readFile(home("provider/provider.xml")));
  EXPECT_NE(std::string::npos,
            zyph_testing::readFile(home("provider/provider-runtime.xml")).find("version"));
  EXPECT_TRUE(service.getProperty("version", value, base, found));
  EXPECT_EQ("2", value);
  EXPECT_EQ("1", base);

  // Text that the runtime file could not read back is refused before anything is written.
  const std::string runtime = zyph_testing::readFile(home("provider/provider-runtime.xml"));
  EXPECT_FALSE(service.setProperty("version", "\xC3"));
  EXPECT_EQ(runtime, zyph_testing::readFile(home("provider/provider-runtime.xml")));
  EXPECT_TRUE(logged("[ERROR] cannot set property, the value is not valid XML text. name=version"));
}

// The three names read together, each query primed with a stale answer.
std::vector<ZYPH::PropertyQuery> osQueries() {
  std::vector<ZYPH::PropertyQuery> queries;
  for (const char* name : {"os.vendor", "os.vermajor", "os.verminor"}) {
    ZYPH::PropertyQuery query;
    query.name = name;
    query.value = "stale";
    query.found = true;
    queries.push_back(query);
  }
  return queries;
}

// The search goes on one character after each hit, so overlapping hits count: "aa" is found twice
// in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(ServiceTest, GroupReadAnswersAsSingleReadsDo) {
  writeHome(serviceFile({}), {{"os.vendor", "base"}, {"os.vermajor", "1"}});
  zyph_testing::writeFile(home("provider/provider-runtime.xml"),
                          propertyFile({{"os.vendor", "runtime"}}));
  ZYPH::Service service("svc", m_home, true);

  std::vector<ZYPH::PropertyQuery> queries = osQueries();
  ZYPH::PropertyQuery path;
  path.name = "$SERVICE_HOME_PATH";
  queries.push_back(path);
  ASSERT_TRUE(service.getProperties(queries));
  for (const ZYPH::PropertyQuery& query : queries) {
    std::string value;
    bool found = false;
    ASSERT_TRUE(service.getProperty(query.name, value, found));
    EXPECT_EQ(found, query.found) << query.name;
    EXPECT_EQ(value, query.value) << query.name;
  }
  EXPECT_EQ("runtime", queries[0].value);
  EXPECT_EQ("1", queries[1].value);
  EXPECT_FALSE(queries[2].found);
  EXPECT_EQ("", queries[2].value);
  EXPECT_EQ(m_home, queries[3].value);
}

TEST_F(ServiceTest, GroupReadChecksEachFileOnceAndReloadsAChangedOneBeforeItAnswers) {
  writeHome(serviceFile({}), {{"os.vendor", "v"}, {"os.vermajor", "1"}, {"os.verminor", "2"}});
  // A file that does not parse is read again at every check, which the log shows.
  const std::string deploy = home("provider/provider-deploy.xml");
  // The element is never closed, so each check of this file logs one load failure. Counting these
  // lines counts the checks.
  zyph_testing::writeFile(deploy, "<service>");
  const std::string runtime = home("provider/provider-runtime.xml");
  zyph_testing::writeFile(runtime, propertyFile({}));
  ZYPH::Service service("svc", m_home, true);
  const std::string failed = "[ERROR] failed to load file " + deploy;

  // Drops what initialising logged, so that only the group read is counted.
  m_log.clear();
  std::vector<ZYPH::PropertyQuery> queries = osQueries();
  ASSERT_TRUE(service.getProperties(queries));
  EXPECT_EQ("v", queries[0].value);
  // Three names were asked for but the files were checked once.
  EXPECT_EQ(1u, count(log(), failed)) << log();

  m_log.clear();
  for (const ZYPH::PropertyQuery& query : osQueries()) {
    std::string value;
    bool found = false;
    ASSERT_TRUE(service.getProperty(query.name, value, found));
  }
  EXPECT_EQ(3u, count(log(), failed)) << "single reads check the files each time";

  // A new version of the newest file is read before the first answer and serves the whole group.
  zyph_testing::writeFile(runtime, propertyFile({{"os.vendor", "new"}, {"os.verminor", "9"}}));
  m_log.clear();
  queries = osQueries();
  ASSERT_TRUE(service.getProperties(queries));
  EXPECT_EQ("new", queries[0].value);
  EXPECT_EQ("1", queries[1].value);
  EXPECT_EQ("9", queries[2].value);
  // One reload serves all three answers.
  EXPECT_EQ(1u, count(log(), "[INFO] Reloading new configuration. file=" + runtime + "\n"));
  EXPECT_EQ(1u, count(log(), failed));
}

TEST_F(ServiceTest, ServiceThatCannotBeInitialisedRefusesPropertyAccess) {
  struct Case {
    const char* name;
    const char* serviceXml;  // null: no file; "/": a directory
    bool mainFile;
    std::string message;
  };
  const std::string file = home("service.xml");
  std::string deep = "<ZYPH-service>";
  for (int i = 0; i < 64; ++i) deep += "<a>";
  const Case cases[] = {
      {"missing", nullptr, true, "failed to load file (Failed to open file). file=" + file},
      {"directory", "/", true, "failed to load file (Is a directory). file=" + file},
      {"malformed", "<ZYPH-service>", true,
       "failed to load file (Error reading Element value.). file=" + file},
      {"no root", "<!-- nothing -->", true,
       "invalid file, missing ZYPH-service element. file=" + file},
      {"too deep", deep.c_str(), true,
       "failed to load file (Elements nested deeper than 64 levels). file=" + file},
      {"no provider.xml", "<ZYPH-service/>", false,
       "failed to load provider configuration. servicepath=" + m_home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boost::filesystem::remove_all(m_home);
    boost::filesystem::create_directories(m_home);
    if (c.serviceXml != nullptr && std::string(c.serviceXml) == "/") {
      boost::filesystem::create_directories(file);
    } else if (c.serviceXml != nullptr) {
      zyph_testing::writeFile(file, c.serviceXml);
    }
    if (c.mainFile)
      zyph_testing::writeFile(home("provider/provider.xml"), propertyFile({{"a", "1"}}));

    ZYPH::Service service(c.name, m_home, true);
    EXPECT_TRUE(logged(std::string("[ERROR] ") + c.message)) << log();
    EXPECT_TRUE(logged(std::string("[ERROR] Failed to init service configuration. service=") +
                       c.name + ", path=" + m_home));

    std::string value = "stale", base = "stale";
    bool found = true;
    EXPECT_FALSE(service.getProperty("a", value, found));
    EXPECT_FALSE(found);
    EXPECT_EQ("", value);
    found = true;
    EXPECT_FALSE(service.getProperty("a", value, base, found));
    EXPECT_FALSE(found);
    EXPECT_EQ("", base);
    EXPECT_FALSE(service.setProperty("a", "2"));
    EXPECT_TRUE(logged(std::string("[WARN] Service is not initialized. name=") + c.name));

    m_log.clear();
    std::vector<ZYPH::PropertyQuery> queries = osQueries();
    EXPECT_FALSE(service.getProperties(queries));
    for (const ZYPH::PropertyQuery& query : queries) {
      EXPECT_FALSE(query.found);
      EXPECT_EQ("", query.value);
    }
    EXPECT_EQ(1u, count(log(), "[WARN] Service is not initialized. name="))
        << "one warning a group";
  }
}

TEST_F(ServiceTest, ScriptsOfATypeRunInFileOrderAndStopAtTheFirstFailure) {
  writeHome(
      serviceFile({
          scriptElement("name=\"one\" type=\"start\" command=\"echo one >> run.out\""),
          scriptElement("name=\"stop\" type=\"StOp\" command=\"echo stop >> run.out\""),
          scriptElement("name=\"restart\" type=\"RESTART\" command=\"echo restart >> run.out\""),
          scriptElement("name=\"nocommand\" type=\"START\""),
          scriptElement("type=\"START\" command=\"echo noname >> run.out\""),
          "<other name=\"x\" type=\"START\" command=\"echo other >> run.out\"/>",
          scriptElement("name=\"two\" type=\"START\" command=\"echo two >> run.out\""),
      }),
      {});
  ZYPH::Service service("svc", m_home, true);
  const std::string out = home("run.out");

  EXPECT_TRUE(service.runScripts(4));
  EXPECT_EQ("one\ntwo\n", zyph_testing::readFile(out));
  EXPECT_TRUE(logged("[INFO] Running script NAME=one TYPE=4 COMMAND=echo one >> run.out"));

  boost::filesystem::remove(out);
  EXPECT_TRUE(service.runScripts(5));
  EXPECT_EQ("stop\n", zyph_testing::readFile(out));

  boost::filesystem::remove(out);
  EXPECT_TRUE(service.runScripts(6));
  EXPECT_TRUE(service.runScripts(0));
  EXPECT_FALSE(boost::filesystem::exists(out));
}

TEST_F(ServiceTest, FailingScriptStopsTheRunWithItsRawWaitStatus) {
  writeHome(serviceFile({
                scriptElement("name=\"fails\" type=\"INSTALL\" command=\"exit 1\""),
                scriptElement("name=\"after\" type=\"INSTALL\" command=\"touch after.out\""),
            }),
            {});
  ZYPH::Service service("svc", m_home, true);
  // 1 selects INSTALL. The first script fails, so the second must not run and after.out must not
  // appear.
  EXPECT_FALSE(service.runScripts(1));
  EXPECT_FALSE(boost::filesystem::exists(home("after.out")));
  // The wait status holds the exit code in its second byte, so exit 1 is logged as 1 * 256 = 256.
  EXPECT_TRUE(logged("[ERROR] Failed Running script NAME=fails TYPE=1 COMMAND=exit 1 RESULT=256"));
}

TEST_F(ServiceTest, ScriptSeesTheServiceEnvironmentInItsHomeDirectory) {
  writeHome(serviceFile({scriptElement(
                "name=\"probe\" type=\"START\" command=\"env > env.out; pwd > pwd.out\"")}),
            {{"port", "80"},
             {"tricky", "a'b&quot;c; touch injected; $(touch injected2)"},
             {"dotted.name", "x"}});
  ZYPH::Service service("svc", m_home, true);
  ASSERT_TRUE(service.setProperty("port", "8080"));
  ASSERT_TRUE(service.runScripts(4));

  std::map<std::string, std::string> env;
  std::istringstream lines(zyph_testing::readFile(home("env.out")));
  for (std::string line; std::getline(lines, line);) {
    const std::string::size_type eq = line.find('=');
    if (eq != std::string::npos) env[line.substr(0, eq)] = line.substr(eq + 1);
  }
  EXPECT_EQ("svc", env["ZYPH_SERVICE_NAME"]);
  EXPECT_EQ(m_home, env["ZYPH_SERVICE_PATH"]);
  EXPECT_EQ("probe", env["ZYPH_SCRIPT_NAME"]);
  EXPECT_EQ("START", env["ZYPH_SCRIPT_TYPE"]);
  EXPECT_EQ("8080", env["ZYPH_SERVICE_CONFIG_PORT"]);
  EXPECT_EQ("a'b\"c; touch injected; $(touch injected2)", env["ZYPH_SERVICE_CONFIG_TRICKY"]);
  for (const auto& entry : env) {
    EXPECT_EQ(std::string::npos, entry.first.find("DOTTED")) << entry.first;
    EXPECT_EQ(std::string::npos, entry.first.find("SERVICE_HOME_PATH")) << entry.first;
  }
  EXPECT_FALSE(boost::filesystem::exists(home("injected")));
  EXPECT_FALSE(boost::filesystem::exists(home("injected2")));
  EXPECT_EQ(m_home + "\n", zyph_testing::readFile(home("pwd.out")));
}

TEST_F(ServiceTest, PropertiesCanBeReadWhileAScriptRuns) {
  // The script announces itself, then waits (at most about five seconds) for the go-ahead that
  // the test gives only after a property read has come back.
  writeHome(
      serviceFile({scriptElement(
          "name=\"wait\" type=\"START\" command=\"touch started; "
          "i=0; while [ ! -e go ] &amp;&amp; [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done; "
          "test -e go\"")}),
      {{"p", "1"}});
  ZYPH::Service service("svc", m_home, true);
  bool ran = false;
  std::thread runner([&] { ran = service.runScripts(4); });
  for (int i = 0; i < 500 && !boost::filesystem::exists(home("started")); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  std::string value;
  bool found = false;
  EXPECT_TRUE(service.getProperty("p", value, found));
  EXPECT_TRUE(service.setProperty("p", "2"));
  zyph_testing::writeFile(home("go"), "");
  runner.join();
  EXPECT_TRUE(ran) << "the property access waited for the script";
}

// Readers of one service race a writer that replaces its runtime and deploy files on disk. Each
// version of a file gives p, q and r one value, so a group read must find them equal.
TEST_F(ServiceTest, ConcurrentReadersSeeOnlyWrittenValues) {
  ZYPH::zyph_log_set_level(ZYPH::LOG_WARNING);
  writeHome(serviceFile({}), {{"p", "main"}, {"q", "main"}, {"r", "main"}});
  const std::string deploy = home("provider/provider-deploy.xml");
  const std::string runtime = home("provider/provider-runtime.xml");
  const auto version = [](const std::string& value) {
    return propertyFile({{"p", value}, {"q", value}, {"r", value}});
  };
  zyph_testing::writeFile(deploy, version("d0"));
  ZYPH::Service service("svc", m_home, true);

  // A value some version of a file gave: "r" or "d" and its number.
  const auto written = [](const std::string& value) {
    return value.size() >= 2 && (value[0] == 'r' || value[0] == 'd') &&
           value.find_first_not_of("0123456789", 1) == std::string::npos;
  };
  std::atomic<bool> done(false);
  std::atomic<int> bad(0);
  std::atomic<long> reads(0);
  std::vector<std::thread> readers;
  for (int t = 0; t < 6; ++t) {
    readers.emplace_back([&, t] {
      std::string value, base;
      bool found = false;
      std::vector<ZYPH::PropertyQuery> group(3);
      group[0].name = "p";
      group[1].name = "q";
      group[2].name = "r";
      for (long n = 0; !done; ++n) {
        bool ok;
        switch ((n + t) % 3) {
          case 0: ok = service.getProperty("p", value, found) && found && written(value); break;
          case 1:
            ok = service.getProperty("q", value, base, found) && found && written(value) &&
                 base == "main";
            break;
          default:
            ok = service.getProperties(group);
            for (const ZYPH::PropertyQuery& query : group) {
              ok = ok && query.found && written(query.value) && query.value == group[0].value;
            }
        }
        ++reads;
        if (!ok) ++bad;
      }
    });
  }

  long time = 1000000;
  for (int i = 1; i <= 150; ++i) {
    const std::string n = std::to_string(i);
    ASSERT_TRUE(ZYPH::replaceFileContent(deploy, version("d" + n)));
    zyph_testing::setModificationTime(deploy, ++time);
    // Every other runtime file leaves the names to the deploy file.
    ASSERT_TRUE(
        ZYPH::replaceFileContent(runtime, i % 2 ? version("r" + n) : propertyFile({{"s", n}})));
    zyph_testing::setModificationTime(runtime, ++time);
    std::this_thread::yield();
  }
  done = true;
  for (std::thread& reader : readers) reader.join();

  EXPECT_EQ(0, bad.load());
  EXPECT_GT(reads.load(), 0);
}

TEST_F(ServiceTest, AllocationFailuresAreFailuresAndLeaveTheServiceAnsweringWhatTheDiskHolds) {
  using zyph_test_allocations::FailingAllocations;
  const std::string names[] = {"a", "b", "c", "$SERVICE_HOME_PATH"};
  // What a new service over the same home answers.
  const auto answers = [&](ZYPH::Service& service) {
    std::map<std::string, std::string> values;
    for (const std::string& name : names) {
      std::string value;
      bool found = false;
      if (service.getProperty(name, value, found) && found) values[name] = value;
    }
    return values;
  };
  for (const bool persistent : {false, true}) {
    for (long n = 0;; ++n) {
      SCOPED_TRACE((persistent ? "persistent failure from allocation " : "failure of allocation ") +
                   std::to_string(n));
      boost::filesystem::remove_all(m_home);
      writeHome(serviceFile({scriptElement("name=\"s\" type=\"start\" command=\"true\"")}),
                {{"a", "1"}, {"b", "2"}});
      ZYPH::Service service("svc", m_home, false);
      bool initialised = false;
      bool worked = false;
      bool threw = false;
      bool complete;
      std::string value;
      bool found = false;
      std::vector<ZYPH::PropertyQuery> queries = {{"a", "", false},
                                                  {"$SERVICE_DATA_PATH", "", false}};
      const std::string a = "a", b = "b", c = "c", three = "3", four = "4";
      {
        FailingAllocations failing(n, persistent);
        try {
          initialised = service.init();
          worked = initialised && service.setProperty(a, three) && service.setProperty(c, four) &&
                   service.getProperty(b, value, found) && found && service.getProperties(queries);
        } catch (...) {
          threw = true;
        }
        complete = !FailingAllocations::failed();
      }
      ASSERT_FALSE(threw);
      if (initialised) {
        ZYPH::Service fresh("svc", m_home, true);
        EXPECT_EQ(answers(fresh), answers(service));
      } else {
        EXPECT_FALSE(service.getProperty("a", value, found));
      }
      if (complete) {
        EXPECT_TRUE(worked);
        break;
      }
    }
  }
}

}  // namespace
