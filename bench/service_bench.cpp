// Cost of property lookups through a service over its three provider files, with automatic
// reload on and no file changed on disk.
//
// - One lookup, with 10 to 10,000 properties per file: the name lives in provider.xml only, so
//   the lookup consults all three files; the cost should barely grow with the number.
// - Three names read one by one (each read checks the three files: 9 status queries) and as one
//   group (each file checked once: 3 status queries), with 1, 2 and 4 threads on one service.
// - The floor: the same status queries on their own, measured in the same run. At the end the
//   program prints each read's ratio to its floor.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "console_colour.h"
#include "testing.h"
#include "zyph/log.h"
#include "zyph/service.h"

namespace {

std::string propertyFile(const std::string& prefix, int count) {
  std::string text = "<service><properties>";
  for (int i = 0; i < count; ++i) {
    text += "<property name=\"" + prefix + std::to_string(i) + "\" value=\"v" + std::to_string(i) +
            "\"/>";
  }
  return text + "</properties></service>";
}

// A service home whose three provider files hold `count` properties each.
struct Home {
  explicit Home(int count) {
    zyph_testing::writeFile(dir.file("service.xml"), "<ZYPH-service/>");
    zyph_testing::writeFile(dir.file("provider/provider.xml"), propertyFile("main", count));
    zyph_testing::writeFile(dir.file("provider/provider-deploy.xml"),
                            propertyFile("deploy", count));
    zyph_testing::writeFile(dir.file("provider/provider-runtime.xml"),
                            propertyFile("runtime", count));
  }
  std::vector<std::string> files() const {
    return {dir.file("provider/provider-runtime.xml"), dir.file("provider/provider-deploy.xml"),
            dir.file("provider/provider.xml")};
  }
  zyph_testing::TempDir dir;
};

void BM_ServiceGetProperty(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Home home(count);
  ZYPH::Service service("bench", home.dir.path(), true);

  const std::string name = "main" + std::to_string(count / 2);
  std::string value;
  bool found = false;
  for (auto _ : state) {
    service.getProperty(name, value, found);
    benchmark::DoNotOptimize(value);
  }
  if (!found) state.SkipWithError("property not found");
}
BENCHMARK(BM_ServiceGetProperty)->Arg(10)->Arg(1000)->Arg(10000);

// One service shared by every thread of the three-name benchmarks; the names live in
// provider.xml, as the operating system's vendor and version do.
struct Shared {
  Shared() : home(10), service("bench", home.dir.path(), true) {}
  Home home;
  ZYPH::Service service;
};
Shared& shared() {
  static Shared instance;
  return instance;
}
const char* const kNames[] = {"main1", "main2", "main3"};

void BM_ThreeSingleReads(benchmark::State& state) {
  ZYPH::Service& service = shared().service;
  std::string value;
  bool found = true;
  for (auto _ : state) {
    for (const char* name : kNames) {
      service.getProperty(name, value, found);
      benchmark::DoNotOptimize(value);
    }
  }
  if (!found) state.SkipWithError("property not found");
}
BENCHMARK(BM_ThreeSingleReads)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();

void BM_GroupReadOfThree(benchmark::State& state) {
  ZYPH::Service& service = shared().service;
  std::vector<ZYPH::PropertyQuery> queries(3);
  for (int i = 0; i < 3; ++i) queries[i].name = kNames[i];
  for (auto _ : state) {
    service.getProperties(queries);
    benchmark::DoNotOptimize(queries.data());
  }
  if (!queries[2].found) state.SkipWithError("property not found");
}
BENCHMARK(BM_GroupReadOfThree)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();

// The floor: `state.range(0)` rounds of one status query per provider file.
void BM_StatusQueries(benchmark::State& state) {
  const std::vector<std::string> files = shared().home.files();
  const int rounds = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      for (const std::string& file : files) {
        struct stat info;
        benchmark::DoNotOptimize(stat(file.c_str(), &info));
      }
    }
  }
}
BENCHMARK(BM_StatusQueries)
    ->ArgName("rounds")
    ->Arg(1)
    ->Arg(3)
    ->Threads(1)
    ->Threads(2)
    ->Threads(4)
    ->UseRealTime();

// Shows the runs as usual and keeps each benchmark's real time per iteration: the median when
// it ran with repetitions.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  explicit RecordingReporter(OutputOptions options) : benchmark::ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        m_times[name] = run.GetAdjustedRealTime();
        m_medians.insert(name);
      } else if (run.run_type == Run::RT_Iteration && m_medians.count(name) == 0) {
        m_times[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints the ratio of two runs when both were made.
  void ratio(const std::string& what, const std::string& run, const std::string& floor) const {
    const auto r = m_times.find(run);
    const auto f = m_times.find(floor);
    if (r == m_times.end() || f == m_times.end() || f->second <= 0) return;
    std::printf("%-58s %6.2fx\n", what.c_str(), r->second / f->second);
  }

 private:
  std::map<std::string, double> m_times;
  std::set<std::string> m_medians;
};

}  // namespace

int main(int argc, char** argv) {
  RecordingReporter reporter(zyph_bench::consoleOptions(argc, argv));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nEach read against the same status queries made on their own:\n");
  for (const char* threads : {"1", "2", "4"}) {
    const std::string suffix = std::string("/real_time/threads:") + threads;
    reporter.ratio(std::string("group read of 3 names / 3 status queries, threads ") + threads,
                   "BM_GroupReadOfThree" + suffix, "BM_StatusQueries/rounds:1" + suffix);
    reporter.ratio(std::string("3 single reads / 9 status queries, threads ") + threads,
                   "BM_ThreeSingleReads" + suffix, "BM_StatusQueries/rounds:3" + suffix);
    reporter.ratio(std::string("3 single reads / group read of 3 names, threads ") + threads,
                   "BM_ThreeSingleReads" + suffix, "BM_GroupReadOfThree" + suffix);
  }
  benchmark::Shutdown();
  return 0;
}
