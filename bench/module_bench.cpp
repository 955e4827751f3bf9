// Cost of one enumeration of each class, through the registration's dispatch and through the
// object manager library, with the sample appliance's files unchanged. Runs inside the host
// sandbox over the sample appliance:
//   tests/sandbox/run sh -c 'examples/appliance/install.sh / && build/normal/bench/module_bench'
// For comparison, the system calls that one enumeration must make are measured on their own.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "cimom/module.h"
#include "module_harness.h"
#include "testing.h"

namespace {

module_testing::Module& module() {
  static module_testing::Module loaded;
  return loaded;
}

void enumerate(benchmark::State& state, const char* provider) {
  module_testing::Provider p(module().registration(provider));
  for (auto _ : state) {
    module_testing::Provider::Enumeration result;
    p.enumerate(result);
    benchmark::DoNotOptimize(result.instances.data());
  }
}

void BM_EnumerateOperatingSystem(benchmark::State& state) {
  enumerate(state, "ZYPH_OperatingSystem_Provider");
}
BENCHMARK(BM_EnumerateOperatingSystem);

void BM_EnumerateComputerSystem(benchmark::State& state) {
  enumerate(state, "ZYPH_ComputerSystem_Provider");
}
BENCHMARK(BM_EnumerateComputerSystem);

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
}

void BM_ObjectManagerEnumerateOperatingSystem(benchmark::State& state) {
  enumerateThroughObjectManager(state, "ZYPH_OperatingSystem");
}
BENCHMARK(BM_ObjectManagerEnumerateOperatingSystem);

void BM_ObjectManagerEnumerateComputerSystem(benchmark::State& state) {
  enumerateThroughObjectManager(state, "ZYPH_ComputerSystem");
}
BENCHMARK(BM_ObjectManagerEnumerateComputerSystem);

// sysinfo, gethostname, the clock and the file-status queries of three property lookups over
// the three provider files: the floor under an operating-system enumeration.
void BM_SystemCallsOfOneEnumeration(benchmark::State& state) {
  const char* files[] = {"/opt/korvat/var/lib/zyph/system/provider/provider-runtime.xml",
                         "/opt/korvat/var/lib/zyph/system/provider/provider-deploy.xml",
                         "/opt/korvat/var/lib/zyph/system/provider/provider.xml"};
  for (auto _ : state) {
    struct sysinfo info;
    sysinfo(&info);
    char host[65];
    gethostname(host, 64);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm parts;
    localtime_r(&now.tv_sec, &parts);
    for (int lookup = 0; lookup < 3; ++lookup) {
      for (const char* file : files) {
        struct stat st;
        benchmark::DoNotOptimize(stat(file, &st));
      }
    }
    benchmark::DoNotOptimize(info.uptime);
  }
}
BENCHMARK(BM_SystemCallsOfOneEnumeration);

}  // namespace

int main(int argc, char** argv) {
  if (!zyph_testing::insideSandbox()) {
    std::fprintf(stderr,
                 "module_bench loads the module, which reads and creates files under /opt/korvat:\n"
                 "run it in the sandbox: tests/sandbox/run sh -c 'examples/appliance/install.sh / && %s'\n",
                 argv[0]);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
