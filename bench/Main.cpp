// Runs every measurement and its floor 5 times in random interleaved order, then prints for each measurement
// the median of its CPU-time ratios to its floor (wall-time ratios beside them); then the windows' input-to-paint
// and the game's start-up, each beside its own floor; and one RATIO line per name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QApplication>

#include "BenchReport.h"

namespace {

// Each measurement beside the benchmark that does its floor: the least work that gives the same result.
struct Pairing {
  const char* name;
  const char* measured;
  const char* floor;
};

constexpr Pairing kPairings[] = {
    {"save", "BM_Save", "BM_Save_Floor"},
    {"load", "BM_Load", "BM_Load_Floor"},
    {"new-game", "BM_NewGame", "BM_NewGame_Floor"},
    {"month-end-tick", "BM_MonthEndTick", "BM_MonthEndTick_Floor"},
    {"hundred-years", "BM_HundredYears", "BM_HundredYears_Floor"},
    {"draw-floor", "BM_DrawFloor", "BM_DrawFloor_Floor"},
    {"draw-floor-framed-1", "BM_DrawFloorFramed1", "BM_DrawFloor_Floor"},
    {"draw-floor-framed-9", "BM_DrawFloorFramed9", "BM_DrawFloor_Floor"},
};

// Defaults that a flag on the command line overrides (a later flag wins).
const char* const kDefaultFlags[] = {
    "--benchmark_repetitions=5",
    "--benchmark_enable_random_interleaving=true",
    "--benchmark_min_time=0.3",
};

struct Sample {
  double cpu = 0;   // seconds per iteration
  double wall = 0;  // seconds per iteration
};

// Prints as the console reporter does and keeps every repetition's times per iteration, by benchmark.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a run written to a file stays plain text.
  RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
        const auto n = static_cast<double>(run.iterations);
        samples[run.run_name.function_name][run.repetition_index] = {run.cpu_accumulated_time / n,
                                                                     run.real_accumulated_time / n};
      }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, std::map<std::int64_t, Sample>> samples;
};

}  // namespace

int main(int argc, char** argv) {
  // The floor drawings and the windows need a QApplication; the offscreen platform needs no display, and the
  // windows are timed in this process on it (their paints go to an image, as on a desktop to the backing store).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);

  // --input_to_paint_filter=TEXT times only the windows' inputs whose names hold TEXT, and not the start-up:
  // with --benchmark_filter=NONE, a quick look at one window.
  const std::string inputFlag = "--input_to_paint_filter=";
  std::optional<std::string> onlyInputs;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i > 0 && arg.starts_with(inputFlag))
      onlyInputs = arg.substr(inputFlag.size());
    else
      args.push_back(argv[i]);
  }
  args.insert(args.begin() + 1, const_cast<char**>(std::begin(kDefaultFlags)),
              const_cast<char**>(std::end(kDefaultFlags)));
  int benchArgc = static_cast<int>(args.size());
  benchmark::Initialize(&benchArgc, args.data());
  if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data())) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // Repetition i of a measurement is set against repetition i of its floor; both ran at random places in the
  // same shuffled run, so neither gets the quieter moments of a shared machine.
  std::vector<std::pair<const char*, double>> ratios;
  std::printf("\n%-20s %12s %12s %10s %10s\n", "measurement", "CPU µs", "floor µs", "CPU ratio", "wall ratio");
  for (const Pairing& pairing : kPairings) {
    const auto m = reporter.samples.find(pairing.measured);
    const auto f = reporter.samples.find(pairing.floor);
    if (m == reporter.samples.end() || f == reporter.samples.end()) continue;
    std::vector<double> cpu, floorCpu, cpuRatios, wallRatios;
    for (const auto& [repetition, sample] : m->second) {
      const auto other = f->second.find(repetition);
      if (other == f->second.end() || other->second.cpu <= 0 || other->second.wall <= 0) continue;
      cpu.push_back(sample.cpu);
      floorCpu.push_back(other->second.cpu);
      cpuRatios.push_back(sample.cpu / other->second.cpu);
      wallRatios.push_back(sample.wall / other->second.wall);
    }
    if (cpuRatios.empty()) continue;
    const double ratio = velmora::bench::MedianOf(cpuRatios);
    std::printf("%-20s %12.2f %12.2f %9.2fx %9.2fx\n", pairing.name, velmora::bench::MedianOf(cpu) * 1e6,
                velmora::bench::MedianOf(floorCpu) * 1e6, ratio, velmora::bench::MedianOf(wallRatios));
    ratios.emplace_back(pairing.name, ratio);
  }
  // The windows and the start-up are timed after the benchmarks, each input beside the same window repainting.
  std::vector<velmora::bench::NamedRatio> more = velmora::bench::MeasureInputToPaint(onlyInputs.value_or(""));
  if (!onlyInputs)
    for (velmora::bench::NamedRatio& startUp : velmora::bench::MeasureStartUp()) more.push_back(std::move(startUp));
  std::printf("\n");
  for (const auto& [name, ratio] : ratios) std::printf("RATIO %s %.3f\n", name, ratio);
  for (const auto& [name, ratio] : more) std::printf("RATIO %s %.3f\n", name.c_str(), ratio);
  return 0;
}
