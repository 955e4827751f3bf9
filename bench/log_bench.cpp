// The cost of the logging call: below the threshold (the common case) and written to a file.
#include <benchmark/benchmark.h>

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
    ZYPH_LOG_DEBUG("value=" << value << " name=" << "system");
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
    ZYPH_LOG_WARNING("value=" << value << " name=" << "system");
    ++value;
  }
}
BENCHMARK(BM_LogToFile);

}  // namespace

BENCHMARK_MAIN();
