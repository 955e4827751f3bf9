// Cost of the module's enumerations, each beside its floor measured in the same run: the system
// calls that an operating-system enumeration cannot avoid. Runs inside the host sandbox over the
// sample appliance; the thread figures mean most on a fixed set of cores, for instance two:
//   taskset -c 0,1 tests/sandbox/run sh -c 'examples/appliance/install.sh / && build/normal/bench/module_bench'
// After the table it prints the enumeration's time over its floor's (also with the two taken in
// turns, which a busy machine disturbs least), the runtime's own share of it, each thread count's
// throughput over one thread's (the floor's beside it), the same scaling measured side by side in
// blocks, and the parts of a cold load.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "cimom/module.h"
#include "console_colour.h"
#include "module_harness.h"
#include "testing.h"

namespace {

const char kOperatingSystem[] = "ZYPH_OperatingSystem_Provider";

module_testing::Module& module() {
  static module_testing::Module loaded;
  return loaded;
}

void enumerate(benchmark::State& state, module_testing::Provider& provider) {
  for (auto _ : state) {
    module_testing::Provider::Enumeration result;
    provider.enumerate(result);
    benchmark::DoNotOptimize(result.instances.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// The threads enumerate through one provider object, as the runtime's adapter hands every
// request for a provider to the one object it keeps in the provider's state block.
void BM_EnumerateOperatingSystem(benchmark::State& state) {
  static module_testing::Provider shared(module().registration(kOperatingSystem));
  enumerate(state, shared);
}
BENCHMARK(BM_EnumerateOperatingSystem)->ThreadRange(1, 8)->UseRealTime();

void BM_EnumerateComputerSystem(benchmark::State& state) {
  module_testing::Provider provider(module().registration("ZYPH_ComputerSystem_Provider"));
  enumerate(state, provider);
}
BENCHMARK(BM_EnumerateComputerSystem);

// The system calls that an operating-system enumeration must make: the host name, one status
// query of each property file, one of the zone file for the zone refresh, the kernel's
// statistics and the clock (wall time and time since boot).
void floorOfOperatingSystem() {
  static const char* const files[] = {
      "/opt/korvat/var/lib/zyph/system/provider/provider.xml",
      "/opt/korvat/var/lib/zyph/system/provider/provider-deploy.xml",
      "/opt/korvat/var/lib/zyph/system/provider/provider-runtime.xml", "/etc/localtime"};
  struct utsname names;
  benchmark::DoNotOptimize(uname(&names));
  for (const char* file : files) {
    struct stat st;
    benchmark::DoNotOptimize(stat(file, &st));
  }
  struct sysinfo info;
  benchmark::DoNotOptimize(sysinfo(&info));
  struct timespec real, sinceBoot;
  clock_gettime(CLOCK_REALTIME, &real);
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  benchmark::DoNotOptimize(real.tv_nsec + sinceBoot.tv_nsec);
}

void BM_FloorOfOperatingSystem(benchmark::State& state) {
  for (auto _ : state) floorOfOperatingSystem();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloorOfOperatingSystem)->ThreadRange(1, 8)->UseRealTime();

long long nanosecondsSince(const timespec& start) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000000000LL + (now.tv_nsec - start.tv_nsec);
}

// The enumeration and its floor taken in turns, each timed on its own, so that both see the
// same moments of a shared machine: the counters give each one's mean and their ratio.
void BM_InterleavedOperatingSystemAndFloor(benchmark::State& state) {
  module_testing::Provider p(module().registration(kOperatingSystem));
  long long moduleNs = 0;
  long long floorNs = 0;
  for (auto _ : state) {
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    floorOfOperatingSystem();
    floorNs += nanosecondsSince(start);
    clock_gettime(CLOCK_MONOTONIC, &start);
    {
      module_testing::Provider::Enumeration result;
      p.enumerate(result);
      benchmark::DoNotOptimize(result.instances.data());
    }
    moduleNs += nanosecondsSince(start);
  }
  const double n = static_cast<double>(state.iterations()) * 1000.0;
  state.counters["module_us"] = moduleNs / n;
  state.counters["floor_us"] = floorNs / n;
  state.counters["ratio"] = floorNs > 0 ? static_cast<double>(moduleNs) / floorNs : 0.0;
}
BENCHMARK(BM_InterleavedOperatingSystemAndFloor);

// Lets a group of threads begin each block of work together.
class Barrier {
 public:
  // Returns once `parties` threads (this one included) have called it in this round.
  void wait(int parties) {
    std::unique_lock<std::mutex> lock(m_mutex);
    const long round = m_round;
    if (++m_waiting == parties) {
      m_waiting = 0;
      ++m_round;
      m_passed.notify_all();
      return;
    }
    m_passed.wait(lock, [&] { return m_round != round; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_passed;
  int m_waiting = 0;
  long m_round = 0;
};

// The thread scaling of the two above, measured side by side: all threads run a block of floors
// together, then a block of enumerations through the one provider object, in turns, so that both
// see the same moments of a shared machine. The counters give each one's wall time per call over
// all threads and their ratio; a thread count's ratio over one thread's is how much the
// enumeration loses to more threads beyond what its floor loses.
void BM_OperatingSystemAndFloorInBlocks(benchmark::State& state) {
  static module_testing::Provider shared(module().registration(kOperatingSystem));
  static Barrier barrier;
  const int kBlock = 500;
  const bool timer = state.thread_index() == 0;
  long long moduleNs = 0;
  long long floorNs = 0;
  for (auto _ : state) {
    timespec start;
    barrier.wait(state.threads());
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int i = 0; i < kBlock; ++i) floorOfOperatingSystem();
    barrier.wait(state.threads());
    if (timer) floorNs += nanosecondsSince(start);
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int i = 0; i < kBlock; ++i) {
      module_testing::Provider::Enumeration result;
      shared.enumerate(result);
      benchmark::DoNotOptimize(result.instances.data());
    }
    barrier.wait(state.threads());
    if (timer) moduleNs += nanosecondsSince(start);
  }
  if (!timer) return;
  const double calls = static_cast<double>(state.iterations()) * kBlock * state.threads();
  state.counters["module_us"] = moduleNs / calls / 1000.0;
  state.counters["floor_us"] = floorNs / calls / 1000.0;
  state.counters["ratio"] = floorNs > 0 ? static_cast<double>(moduleNs) / floorNs : 0.0;
}
BENCHMARK(BM_OperatingSystemAndFloorInBlocks)->ThreadRange(1, 8)->UseRealTime();

// The runtime's own part of each enumeration above: the model instance it makes for the request
// and the instance the provider makes and the runtime destroys after delivery.
void BM_RuntimeInstancesOfOperatingSystem(benchmark::State& state) {
  const cimple::Meta_Class* meta = module().registration(kOperatingSystem)->meta_class;
  for (auto _ : state) {
    cimple::Instance* model = cimple::create(meta, false);
    cimple::Instance* instance = cimple::create(meta, true);
    benchmark::DoNotOptimize(model);
    benchmark::DoNotOptimize(instance);
    cimple::destroy(instance);
    cimple::destroy(model);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RuntimeInstancesOfOperatingSystem);

// The same through the object manager library: factory, adapter, provider life cycle, request.
void enumerateThroughObjectManager(benchmark::State& state, const char* className) {
  cimom::Error error;
  std::unique_ptr<cimom::Module> loaded = cimom::Module::open(ZYPH_MODULE_PATH, error);
  if (!loaded) {
    state.SkipWithError("the module does not load");
    return;
  }
  const cimple::Meta_Class* meta = loaded->findClass(className);
  for (auto _ : state) {
    std::vector<cimom::InstancePtr> instances;
    if (!loaded->enumerate(meta, instances, error)) state.SkipWithError("enumeration failed");
    benchmark::DoNotOptimize(instances.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ObjectManagerEnumerateOperatingSystem(benchmark::State& state) {
  enumerateThroughObjectManager(state, "ZYPH_OperatingSystem");
}
BENCHMARK(BM_ObjectManagerEnumerateOperatingSystem);

void BM_ObjectManagerEnumerateComputerSystem(benchmark::State& state) {
  enumerateThroughObjectManager(state, "ZYPH_ComputerSystem");
}
BENCHMARK(BM_ObjectManagerEnumerateComputerSystem);

// A cold load's three parts, in nanoseconds, as a fresh process measures them.
struct ColdLoad {
  long long open = 0;
  long long first = 0;
  long long second = 0;
};

// Runs the cold-load program in a fresh process; false when it fails.
bool coldLoad(ColdLoad& times) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execl(ZYPH_COLD_LOAD_CHILD, "cold_load_child", ZYPH_MODULE_PATH, fd.c_str(),
          static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  close(fds[1]);
  long long parts[3] = {0, 0, 0};
  const bool read_all = child > 0 && read(fds[0], parts, sizeof parts) == sizeof parts;
  times.open = parts[0];
  times.first = parts[1];
  times.second = parts[2];
  close(fds[0]);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0 && read_all;
}

// The iteration's time is the load and the first enumeration; the counters give each part.
void BM_ColdLoad(benchmark::State& state) {
  ColdLoad total;
  for (auto _ : state) {
    ColdLoad times;
    if (!coldLoad(times)) {
      state.SkipWithError("the fresh process failed");
      return;
    }
    state.SetIterationTime((times.open + times.first) * 1e-9);
    total.open += times.open;
    total.first += times.first;
    total.second += times.second;
  }
  const double n = static_cast<double>(state.iterations()) * 1000.0;
  state.counters["dlopen_us"] = total.open / n;
  state.counters["first_us"] = total.first / n;
  state.counters["second_us"] = total.second / n;
}
BENCHMARK(BM_ColdLoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The console table, remembering each run's figures for the ratios printed afterwards. With
// repetitions, the median stands for the benchmark.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : benchmark::ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const Key key(run.run_name.function_name, run.threads);
      if (median || !m_medians.count(key)) m_runs[key] = run.counters;
      if (median) m_medians[key] = true;
    }
  }

  void printRatios() const {
    const double module1 = rate("BM_EnumerateOperatingSystem", 1);
    const double floor1 = rate("BM_FloorOfOperatingSystem", 1);
    if (module1 > 0 && floor1 > 0)
      std::printf("operating-system enumeration: %.2f us, floor %.2f us, module/floor %.2f\n",
                  1e6 / module1, 1e6 / floor1, floor1 / module1);
    const auto interleaved = m_runs.find(Key("BM_InterleavedOperatingSystemAndFloor", 1));
    if (interleaved != m_runs.end())
      std::printf("  taken in turns: %.2f us, floor %.2f us, module/floor %.2f\n",
                  counter(interleaved->second, "module_us"),
                  counter(interleaved->second, "floor_us"), counter(interleaved->second, "ratio"));
    const double instances = rate("BM_RuntimeInstancesOfOperatingSystem", 1);
    if (module1 > 0 && floor1 > 0 && instances > 0)
      std::printf(
          "  of which the runtime's two instances %.2f us; without them, module/floor %.2f\n",
          1e6 / instances, (1e6 / module1 - 1e6 / instances) * floor1 / 1e6);
    for (int threads = 2; threads <= 8; threads *= 2) {
      const double module = rate("BM_EnumerateOperatingSystem", threads);
      const double floor = rate("BM_FloorOfOperatingSystem", threads);
      if (module1 > 0 && module > 0)
        std::printf("%d threads: %.0f enumerations/s, %.2f x one thread (floor %.2f x)\n", threads,
                    module, module / module1, floor1 > 0 && floor > 0 ? floor / floor1 : 0.0);
      const double blocks1 = ratio("BM_OperatingSystemAndFloorInBlocks", 1);
      const double blocks = ratio("BM_OperatingSystemAndFloorInBlocks", threads);
      if (blocks1 > 0 && blocks > 0)
        std::printf(
            "  in blocks side by side: module/floor %.2f (one thread %.2f), so %.2f x the "
            "floor's scaling\n",
            blocks, blocks1, blocks1 / blocks);
    }
    const auto cold = m_runs.find(Key("BM_ColdLoad", 1));
    if (cold != m_runs.end()) {
      const double open = counter(cold->second, "dlopen_us");
      const double first = counter(cold->second, "first_us");
      std::printf(
          "cold load: dlopen %.0f us + first enumeration %.0f us = %.0f us; second %.1f us\n", open,
          first, open + first, counter(cold->second, "second_us"));
    }
  }

 private:
  typedef std::pair<std::string, long long> Key;

  static double counter(const benchmark::UserCounters& counters, const char* name) {
    const auto found = counters.find(name);
    return found == counters.end() ? 0.0 : found->second.value;
  }
  double ratio(const std::string& name, long long threads) const {
    const auto found = m_runs.find(Key(name, threads));
    return found == m_runs.end() ? 0.0 : counter(found->second, "ratio");
  }
  double rate(const std::string& name, long long threads) const {
    const auto found = m_runs.find(Key(name, threads));
    return found == m_runs.end() ? 0.0 : counter(found->second, "items_per_second");
  }

  std::map<Key, benchmark::UserCounters> m_runs;
  std::map<Key, bool> m_medians;
};

}  // namespace

int main(int argc, char** argv) {
  if (!zyph_testing::insideSandbox()) {
    std::fprintf(
        stderr,
        "module_bench loads the module, which reads and creates files under /opt/korvat:\n"
        "run it in the sandbox: tests/sandbox/run sh -c 'examples/appliance/install.sh / && %s'\n",
        argv[0]);
    return 2;
  }
  RatioReporter reporter(zyph_bench::consoleOptions(argc, argv));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  return 0;
}
