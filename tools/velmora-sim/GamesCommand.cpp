// velmora-sim --games: plays many new games with a player and prints their summary.
#include "GamesCommand.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

#include "GamesSummary.h"
#include "ManyGames.h"

namespace velmora::sim {

namespace {

constexpr int ProgressWidth = 40;

// Redraws the bar on the terminal's line only when it grows, so that the threads are not kept waiting.
class ProgressBar {
 public:
  explicit ProgressBar(int games) : games_(games) {}

  void Show(int done) {
    const int filled = done * ProgressWidth / games_;
    if (filled == shown_ && done != games_) return;
    shown_ = filled;
    std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(ProgressWidth - filled), ' ') << "] " << done << '/' << games_
              << (done == games_ ? "\n" : "") << std::flush;
  }

 private:
  int games_;
  int shown_ = -1;
};

}  // namespace

int RunGamesCommand(const SimArguments& arguments, RuleSet rules, const std::string& rulesName) {
  const int games = static_cast<int>(arguments.Games);
  const std::uint64_t firstSeed = arguments.Seed.value_or(FirstSeedOfGames);
  const int jobs =
      arguments.Jobs != 0 ? arguments.Jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  ProgressBar bar(games);
  ProgressReport progress;
  if (::isatty(STDERR_FILENO) == 1) progress = [&bar](int done) { bar.Show(done); };
  const GamesSummary summary = PlayManyGames(arguments.Player, rules, rulesName, firstSeed, games, jobs, progress);
  // Flushed by the caller, which tells a summary that could not be written (OutputCheck.h).
  std::cout << (arguments.Json ? SummaryJson(summary) : SummaryText(summary));
  return 0;
}

}  // namespace velmora::sim
