// The console table's colour for a benchmark program with a reporter of its own, decided as
// Google Benchmark decides it for its default one: --benchmark_color=true|false|auto, auto (the
// default) meaning colour only when standard output is a terminal that shows it. So a table
// piped into a file or another program carries no escape codes.
#ifndef ZYPH_BENCH_CONSOLE_COLOUR_H
#define ZYPH_BENCH_CONSOLE_COLOUR_H

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace zyph_bench {

// The reporter options for the command line ARGC/ARGV (the last --benchmark_color wins). Call
// before benchmark::Initialize, which removes the flag from ARGV. Never fails: a value it does
// not know counts as auto, and Initialize reports the flag's misuse itself.
inline benchmark::ConsoleReporter::OutputOptions consoleOptions(int argc, char** argv) {
  static const char kFlag[] = "--benchmark_color=";
  std::string value = "auto";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0) value = argv[i] + sizeof kFlag - 1;
  }
  bool colour;
  if (value == "true" || value == "yes" || value == "1") {
    colour = true;
  } else if (value == "false" || value == "no" || value == "0") {
    colour = false;
  } else {
    const char* term = std::getenv("TERM");
    colour =
        isatty(STDOUT_FILENO) && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
  }
  return colour ? benchmark::ConsoleReporter::OO_ColorTabular
                : benchmark::ConsoleReporter::OO_Tabular;
}

}  // namespace zyph_bench

#endif  // ZYPH_BENCH_CONSOLE_COLOUR_H
