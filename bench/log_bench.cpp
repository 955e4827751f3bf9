// The cost of the logging call: below the threshold (the common case) and written to a file.
// The floor of a written message: the same line appended to the same kind of file by the system
// calls that the logging call cannot avoid (open for appending, write, close), measured in the
// same run. At the end the program prints the written message's ratio to its floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "console_colour.h"
#include "testing.h"
#include "zyph/log.h"

namespace {

// Restores the settings of a freshly loaded library when it goes.
struct LogSettings {
  ~LogSettings() {
    ZYPH::g_zyph_log_level = ZYPH::LOG_WARNING;
    ZYPH::g_zyph_log_file_name = "";
  }
};

// A filtered message: one load of the threshold and one comparison, nothing composed.
void BM_LogBelowThreshold(benchmark::State& state) {
  LogSettings restore;
  ZYPH::zyph_log_set_level(ZYPH::LOG_ERROR);
  int value = 0;
  for (auto _ : state) {
    ZYPH_LOG_DEBUG("value=" << value << " name="
                            << "system");
    // Makes the threshold be read again on every pass, as at a real call site.
    benchmark::ClobberMemory();
    ++value;
  }
}
BENCHMARK(BM_LogBelowThreshold);

// A message at the threshold, composed and appended to a log file (opened and closed per line).
void BM_LogToFile(benchmark::State& state) {
  LogSettings restore;
  zyph_testing::TempDir dir;
  ZYPH::zyph_log_set_filename(dir.file("bench.log"));
  ZYPH::zyph_log_set_level(ZYPH::LOG_WARNING);
  int value = 0;
  for (auto _ : state) {
    ZYPH_LOG_WARNING("value=" << value << " name="
                              << "system");
    ++value;
  }
}
BENCHMARK(BM_LogToFile);

// The floor: a line of the same length as BM_LogToFile's, appended by open, write and close.
void BM_FloorAppendLine(benchmark::State& state) {
  zyph_testing::TempDir dir;
  const std::string path = dir.file("floor.log");
  const std::string line = "03/01/2027 07:30:00 [WARN] value=123456 name=system\n";
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      state.SkipWithError("cannot open the floor's file");
      break;
    }
    benchmark::DoNotOptimize(write(fd, line.data(), line.size()));
    close(fd);
  }
}
BENCHMARK(BM_FloorAppendLine);

// Shows the runs as usual and keeps each benchmark's real time per iteration: the median when
// it ran with repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : benchmark::ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      const std::string name = run.run_name.str();
      if (median || m_medians.count(name) == 0) m_times[name] = run.GetAdjustedRealTime();
      if (median) m_medians[name] = true;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints the ratio of two runs' times when both were made.
  void ratio(const char* what, const std::string& run, const std::string& floor) const {
    const auto r = m_times.find(run);
    const auto f = m_times.find(floor);
    if (r == m_times.end() || f == m_times.end() || f->second <= 0) return;
    std::printf("%-58s %6.2fx\n", what, r->second / f->second);
  }

 private:
  std::map<std::string, double> m_times;
  std::map<std::string, bool> m_medians;
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter(zyph_bench::consoleOptions(argc, argv));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nThe written message against the same line appended on its own:\n");
  reporter.ratio("message to a file / open, write and close of its line", "BM_LogToFile",
                 "BM_FloorAppendLine");
  benchmark::Shutdown();
  return 0;
}
