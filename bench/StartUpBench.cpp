// The game's start-up beside two small Qt Widgets programs built the same way, an empty window and one with words
// (which reads the fonts): whole processes started and waited for, until their first window has painted, and
// their peak memory then.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BenchReport.h"
#include "app/QuitAfterFirstPaint.h"

namespace velmora::bench {

namespace {

// Runs of each program, taken in turn so that both meet the same moments of a shared machine.
constexpr int StartRuns = 10;

struct StartRun {
  double Milliseconds = 0;
  double PeakKiB = 0;
};

double SecondsNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Starts the program asked to quit after its first paint, and waits for it; nothing when it did not end well or
// did not write its peak memory.
std::optional<StartRun> StartOnce(const char* program) {
  int output[2];
  if (pipe(output) != 0) return std::nullopt;
  const double start = SecondsNow();
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    setenv(app::QuitAfterFirstPaintVariable, "1", 1);
    dup2(output[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    close(output[0]);
    close(output[1]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(output[1]);
  std::string written;
  char buffer[256];
  for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) break;
    written.append(buffer, static_cast<std::size_t>(n));
  }
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const double end = SecondsNow();
  const std::size_t at = written.find("VmHWM:");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) return std::nullopt;
  return StartRun{(end - start) * 1e3, std::strtod(written.c_str() + at + std::strlen("VmHWM:"), nullptr)};
}

}  // namespace

std::vector<NamedRatio> MeasureStartUp() {
  const char* const programs[] = {VELMORA_GAME_PROGRAM, EMPTY_WINDOW_PROGRAM, WORDED_WINDOW_PROGRAM};
  constexpr std::size_t Game = 0, Empty = 1, Worded = 2, Programs = std::size(programs);
  std::vector<double> times[Programs], peaks[Programs];
  for (int run = 0; run < StartRuns; ++run) {
    std::optional<StartRun> started[Programs];
    for (std::size_t p = 0; p < Programs; ++p) started[p] = StartOnce(programs[p]);
    if (!std::all_of(std::begin(started), std::end(started),
                     [](const std::optional<StartRun>& one) { return one.has_value(); }))
      continue;
    for (std::size_t p = 0; p < Programs; ++p) {
      times[p].push_back(started[p]->Milliseconds);
      peaks[p].push_back(started[p]->PeakKiB);
    }
  }
  if (times[Game].empty()) {
    std::printf("\nstart-up not measured: the game or a floor program did not start and quit\n");
    return {};
  }
  double time[Programs], peak[Programs];
  for (std::size_t p = 0; p < Programs; ++p) {
    time[p] = MedianOf(times[p]);
    peak[p] = MedianOf(peaks[p]);
  }
  std::printf("\nSTARTUP game %.1f empty %.1f worded %.1f\n", time[Game], time[Empty], time[Worded]);
  std::printf("RSS game %.0f empty %.0f worded %.0f\n", peak[Game], peak[Empty], peak[Worded]);
  return {{"startup", time[Game] / time[Empty]},
          {"startup-rss", peak[Game] / peak[Empty]},
          {"startup-beside-worded-window", time[Game] / time[Worded]},
          {"startup-rss-beside-worded-window", peak[Game] / peak[Worded]}};
}

}  // namespace velmora::bench
