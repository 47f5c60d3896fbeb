// Runs every benchmark, then prints how many times its floor each measurement takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A floor is named after its measurement with "_Floor" added; these few are named otherwise.
const std::pair<const char*, const char*> kNamedFloors[] = {
    {"BM_NewGameSetUp", "BM_NewGameFloor_24000Draws"},
};

// Prints as the console reporter does and keeps each benchmark's real time per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a run written to a file stays plain text.
  RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> secondsPerIteration;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::vector<std::pair<std::string, std::string>> pairs(std::begin(kNamedFloors), std::end(kNamedFloors));
  for (const auto& [name, seconds] : reporter.secondsPerIteration)
    if (reporter.secondsPerIteration.count(name + "_Floor") != 0) pairs.emplace_back(name, name + "_Floor");

  const auto& times = reporter.secondsPerIteration;
  std::printf("\n%-24s %-28s %10s\n", "measurement", "floor", "ratio");
  for (const auto& [measured, floor] : pairs) {
    const auto m = times.find(measured);
    const auto f = times.find(floor);
    if (m == times.end() || f == times.end() || f->second <= 0) continue;
    std::printf("%-24s %-28s %9.2fx\n", measured.c_str(), floor.c_str(), m->second / f->second);
  }
  return 0;
}
