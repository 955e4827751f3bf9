// Requests from many threads while the "system" service's property files change under them.
// Eight threads make requests of the loaded module, through the object manager library (both
// classes and GetTimeZone) and through the dispatch with a provider object of their own, while
// one thread replaces, rewrites in place, removes and restores the property files. Every answer
// must be a value that was written, never a property missing while a file is rewritten; once the
// writer stops, the newest files must be answered.
// Built with ThreadSanitizer, the same run shows that the module, the runtime and the object
// manager library share no unguarded state.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ZYPH_ComputerSystem.h"
#include "ZYPH_OperatingSystem.h"
#include "cimom/module.h"
#include "host_setup.h"
#include "module_harness.h"
#include "testing.h"

namespace {

const int kReaders = 8;
// The writer goes on until it has written this many generations and the readers have made this
// many rounds of requests between them, or until the time limit, whatever the machine.
const int kGenerations = 1200;
const long kRounds = 1600;
const std::chrono::seconds kTimeLimit(60);

const std::string kProviderDir = "/opt/korvat/var/lib/zyph/system/provider/";
// The service's files, oldest first; a file's index is part of the values written into it.
const char* const kFiles[] = {"provider.xml", "provider-deploy.xml", "provider-runtime.xml"};
const int kBase = 0;
const int kDeploy = 1;
const int kRuntime = 2;
// What the sample appliance's provider.xml holds before any generation is written.
const char kFirstVendor[] = "Korvat Appliance Linux";
const char kFirstMajor[] = "4";
const char kFirstMinor[] = "2";
const char kZone[] = "UTC";

std::string path(int file) { return kProviderDir + kFiles[file]; }

std::string vendorOf(int generation, int file) {
  return "vendor " + std::to_string(generation) + " " + std::to_string(file);
}
std::string majorOf(int generation) { return std::to_string(generation); }
std::string minorOf(int generation, int file) {
  return std::to_string(generation) + "-" + std::to_string(file);
}

std::string contentOf(int generation, int file) {
  return zyph_testing::propertyFile({{"os.vendor", vendorOf(generation, file)},
                                     {"os.vermajor", majorOf(generation)},
                                     {"os.verminor", minorOf(generation, file)}});
}

// The generations that the writer has begun to write; an answer may come from any of them.
std::atomic<int> g_begun(0);

// The generation and file that a written value names, as `format` (two %d) gives it; false when
// the value is not exactly of that form.
bool parse(const std::string& value, const char* format, int& generation, int& file) {
  int length = 0;
  return std::sscanf(value.c_str(), format, &generation, &file, &length) == 2 &&
         static_cast<std::size_t>(length) == value.size();
}

bool begunGeneration(int generation, int file, int begun) {
  return generation >= 1 && generation <= begun && file >= 0 && file < 3;
}

// A vendor that the first files or some begun generation wrote into some file.
bool writtenVendor(const std::string& value, int begun) {
  int g = 0;
  int file = 0;
  return value == kFirstVendor || (parse(value, "vendor %d %d%n", g, file) &&
                                   value == vendorOf(g, file) && begunGeneration(g, file, begun));
}

// A version "major.minor" whose parts were each written by the first files or some begun
// generation: the two parts are separate properties and may come from different files.
bool writtenVersion(const std::string& value, int begun) {
  const std::string::size_type dot = value.find('.');
  if (dot == std::string::npos) return false;
  const std::string major = value.substr(0, dot);
  const std::string minor = value.substr(dot + 1);
  int g = 0;
  int file = 0;
  const bool majorWritten =
      major == kFirstMajor || (parse(major + " 0", "%d %d%n", g, file) && major == majorOf(g) &&
                               begunGeneration(g, 0, begun));
  const bool minorWritten =
      minor == kFirstMinor || (parse(minor, "%d-%d%n", g, file) && minor == minorOf(g, file) &&
                               begunGeneration(g, file, begun));
  return majorWritten && minorWritten;
}

// Answers found wrong, from any thread; the first few are kept for the report.
class Failures {
 public:
  void add(const std::string& what) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_count++ < 20) m_first.push_back(what);
  }
  int count() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
  }
  std::string text() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string all;
    for (const std::string& line : m_first) all += line + "\n";
    return all;
  }

 private:
  mutable std::mutex m_mutex;
  int m_count = 0;
  std::vector<std::string> m_first;
};

void checkOperatingSystem(const cimple::ZYPH_OperatingSystem* os, const std::string& host,
                          const char* road, Failures& failures) {
  const std::string vendor = os->Name.value.c_str();
  const std::string version = os->Version.value.c_str();
  // Read after the answer: every generation that the answer may hold has begun by now.
  const int begun = g_begun.load();
  if (!writtenVendor(vendor, begun)) failures.add(std::string(road) + ": Name \"" + vendor + "\"");
  if (!writtenVersion(version, begun))
    failures.add(std::string(road) + ": Version \"" + version + "\"");
  if (host != os->CSName.value.c_str())
    failures.add(std::string(road) + ": CSName \"" + os->CSName.value.c_str() + "\"");
}

// What the readers did, for the figures printed at the end.
struct Counts {
  std::atomic<long> osThroughObjectManager{0};
  std::atomic<long> csThroughObjectManager{0};
  std::atomic<long> zoneReads{0};
  std::atomic<long> osThroughDispatch{0};
};

// One reader: requests in turn until `stop`, counting each.
void readUntilStopped(const module_testing::Module& harness, const std::string& host,
                      const std::atomic<bool>& stop, Counts& counts, Failures& failures) {
  cimom::Error error;
  std::unique_ptr<cimom::Module> module = cimom::Module::open(ZYPH_MODULE_PATH, error);
  if (!module) return failures.add("the module does not load: " + error.message);
  const cimple::Meta_Class* osClass = module->findClass("ZYPH_OperatingSystem");
  const cimple::Meta_Class* csClass = module->findClass("ZYPH_ComputerSystem");
  module_testing::Provider provider(harness.registration("ZYPH_OperatingSystem_Provider"));

  while (!stop.load()) {
    std::vector<cimom::InstancePtr> instances;
    if (!module->enumerate(osClass, instances, error) || instances.size() != 1) {
      failures.add("object manager: operating system: " + error.message);
    } else {
      checkOperatingSystem(
          reinterpret_cast<const cimple::ZYPH_OperatingSystem*>(instances[0].get()), host,
          "object manager", failures);
    }
    ++counts.osThroughObjectManager;

    instances.clear();
    if (!module->enumerate(csClass, instances, error) || instances.size() != 1) {
      failures.add("object manager: computer system: " + error.message);
    } else {
      const auto* cs = reinterpret_cast<const cimple::ZYPH_ComputerSystem*>(instances[0].get());
      if (host != cs->Name.value.c_str())
        failures.add(std::string("computer system: Name \"") + cs->Name.value.c_str() + "\"");
    }
    ++counts.csThroughObjectManager;

    cimom::InstancePtr record;
    if (!module->invoke(osClass, {}, "GetTimeZone", {}, record, error)) {
      failures.add("GetTimeZone: " + error.message);
    } else {
      const auto* zone =
          reinterpret_cast<const cimple::ZYPH_OperatingSystem_GetTimeZone_method*>(record.get());
      if (zone->return_value.value != 0 || std::string(zone->Timezone.value.c_str()) != kZone)
        failures.add(std::string("GetTimeZone: \"") + zone->Timezone.value.c_str() + "\"");
    }
    ++counts.zoneReads;

    module_testing::Provider::Enumeration direct;
    provider.enumerate(direct);
    if (direct.result != 0 || direct.instances.size() != 1) {
      failures.add("dispatch: operating system: status " + std::to_string(direct.result));
    } else {
      checkOperatingSystem(
          reinterpret_cast<const cimple::ZYPH_OperatingSystem*>(direct.instances[0]), host,
          "dispatch", failures);
    }
    ++counts.osThroughDispatch;
  }
}

// Writes the content over the existing file, which readers may see empty for a moment; in two
// halves with a pause between them when `halves`, so that readers also see it half written.
bool rewriteInPlace(const std::string& file, const std::string& content, bool halves = false) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const std::size_t first = halves ? content.size() / 2 : content.size();
  bool written = write(fd, content.data(), first) == static_cast<ssize_t>(first);
  if (halves) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    const std::size_t rest = content.size() - first;
    written = written && write(fd, content.data() + first, rest) == static_cast<ssize_t>(rest);
  }
  return close(fd) == 0 && written;
}

// Writes a new file beside the old one and renames it over it: readers see one or the other.
bool replace(const std::string& file, const std::string& content) {
  const std::string temporary = file + ".new";
  return rewriteInPlace(temporary, content) && std::rename(temporary.c_str(), file.c_str()) == 0;
}

struct Rewrites {
  int replaced = 0;
  int inPlace = 0;
  int removed = 0;
  int restored = 0;
};

// Generation after generation, one change each, in a cycle that covers every kind of change. The
// base file, the only one that holds every property once the others are removed, is replaced
// whole and rewritten in place in two halves: a reader that catches it empty or half written
// must still answer a version that was written. Stops once there were kGenerations and `rounds`
// reached kRounds, or at `deadline`. Returns the last generation written.
int writeGenerations(const std::atomic<long>& rounds,
                     std::chrono::steady_clock::time_point deadline, Rewrites& rewrites,
                     Failures& failures) {
  bool present[3];
  for (int file = 0; file < 3; ++file) present[file] = access(path(file).c_str(), F_OK) == 0;
  int g = 1;
  for (; (g <= kGenerations || rounds.load() < kRounds) &&
         std::chrono::steady_clock::now() < deadline;
       ++g) {
    g_begun.store(g);
    int file = kRuntime;
    bool ok = true;
    const int step = g % 7;
    switch (step) {
      case 0: ok = replace(path(file = kRuntime), contentOf(g, kRuntime)); break;
      case 1: ok = rewriteInPlace(path(file = kDeploy), contentOf(g, kDeploy)); break;
      case 2: ok = replace(path(file = kBase), contentOf(g, kBase)); break;
      case 3: ok = rewriteInPlace(path(file = kRuntime), contentOf(g, kRuntime)); break;
      case 4: ok = std::remove(path(file = kRuntime).c_str()) == 0; break;
      case 5: ok = std::remove(path(file = kDeploy).c_str()) == 0; break;
      case 6: ok = rewriteInPlace(path(file = kBase), contentOf(g, kBase), true); break;
    }
    if (!ok) failures.add("writer: generation " + std::to_string(g) + " failed on " + path(file));
    const bool removal = step == 4 || step == 5;
    if (removal) {
      ++rewrites.removed;
    } else {
      if (!present[file]) ++rewrites.restored;
      if (step == 1 || step == 3 || step == 6)
        ++rewrites.inPlace;
      else
        ++rewrites.replaced;
    }
    present[file] = !removal;
    // Leaves the readers time to see each version.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // The last generation: every file replaced whole, the removed ones restored.
  g_begun.store(g);
  for (int file = 0; file < 3; ++file) {
    if (!replace(path(file), contentOf(g, file))) failures.add("writer: last generation failed");
    if (!present[file]) ++rewrites.restored;
    ++rewrites.replaced;
  }
  return g;
}

class ConcurrentLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    zyph_testing::installSampleAppliance();
    // The failed reads of files caught half written are logged; they belong in a file here.
    setenv("ZYPH_LOG_FILE", "/tmp/zyph-load-test.log", 1);
  }
};

TEST_F(ConcurrentLoad, EveryAnswerWasWrittenAndTheNewestFilesWin) {
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  module_testing::Module harness;  // loads the module once, before the threads share it

  Failures failures;
  Counts counts;
  std::atomic<bool> stop(false);
  std::vector<std::thread> readers;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kReaders; ++i)
    readers.emplace_back([&] { readUntilStopped(harness, host, stop, counts, failures); });
  // The writer starts once every reader has made requests.
  while (counts.osThroughDispatch.load() < kReaders && failures.count() == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));

  Rewrites rewrites;
  const int last =
      writeGenerations(counts.osThroughDispatch, start + kTimeLimit, rewrites, failures);
  stop.store(true);
  for (std::thread& reader : readers) reader.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // With the writer stopped, the answer is the newest file's.
  cimom::Error error;
  std::unique_ptr<cimom::Module> module = cimom::Module::open(ZYPH_MODULE_PATH, error);
  ASSERT_TRUE(module) << error.message;
  std::vector<cimom::InstancePtr> instances;
  ASSERT_TRUE(module->enumerate(module->findClass("ZYPH_OperatingSystem"), instances, error))
      << error.message;
  ASSERT_EQ(instances.size(), 1u);
  const auto* os = reinterpret_cast<const cimple::ZYPH_OperatingSystem*>(instances[0].get());
  EXPECT_EQ(std::string(os->Name.value.c_str()), vendorOf(last, kRuntime));
  EXPECT_EQ(std::string(os->Version.value.c_str()), majorOf(last) + "." + minorOf(last, kRuntime));

  EXPECT_EQ(failures.count(), 0) << failures.text();
  EXPECT_GT(last, kGenerations) << "the writer ran out of time";
  std::printf(
      "%d reader threads, %.1f s: %ld operating-system and %ld computer-system enumerations and "
      "%ld GetTimeZone calls through the object manager, %ld operating-system enumerations "
      "through the dispatch; %d generations: %d files replaced, %d rewritten in place, %d "
      "removed, %d restored\n",
      kReaders, seconds, counts.osThroughObjectManager.load(), counts.csThroughObjectManager.load(),
      counts.zoneReads.load(), counts.osThroughDispatch.load(), last, rewrites.replaced,
      rewrites.inPlace, rewrites.removed, rewrites.restored);
}

}  // namespace
