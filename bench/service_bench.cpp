// Cost of one property lookup through a service over its three provider files, with automatic
// reload on and no file changed on disk. The name lives in provider.xml only, so every lookup
// consults all three files. The cost should barely grow with the number of properties per file.
#include <benchmark/benchmark.h>

#include <string>

#include "testing.h"
#include "zyph/log.h"
#include "zyph/service.h"

namespace {

std::string propertyFile(const std::string& prefix, int count) {
  std::string text = "<service><properties>";
  for (int i = 0; i < count; ++i) {
    text += "<property name=\"" + prefix + std::to_string(i) + "\" value=\"v" + std::to_string(i) + "\"/>";
  }
  return text + "</properties></service>";
}

void BM_ServiceGetProperty(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  zyph_testing::TempDir home;
  zyph_testing::writeFile(home.file("service.xml"), "<ZYPH-service/>");
  zyph_testing::writeFile(home.file("provider/provider.xml"), propertyFile("main", count));
  zyph_testing::writeFile(home.file("provider/provider-deploy.xml"), propertyFile("deploy", count));
  zyph_testing::writeFile(home.file("provider/provider-runtime.xml"), propertyFile("runtime", count));
  ZYPH::Service service("bench", home.path(), true);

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

}  // namespace

BENCHMARK_MAIN();
