// Playing many new games at once.
#include "ManyGames.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "GamesTally.h"

namespace velmora::sim {

GamesSummary PlayManyGames(const std::string& player, RuleSet rules, const std::string& rulesName,
                           std::uint64_t firstSeed, int games, int threads, const ProgressReport& progress) {
  GamesTally tally;
  std::atomic<int> next{0};
  std::mutex counting;
  int done = 0;
  // Each thread takes the next game not yet taken, and counts it once it has ended.
  const auto work = [&] {
    for (int game = next++; game < games; game = next++) {
      const GameOutcome outcome = PlaySeed(firstSeed + static_cast<std::uint64_t>(game), player, rules);
      const std::lock_guard lock(counting);
      tally.Add(outcome);
      ++done;
      if (progress) progress(done);
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < std::clamp(threads, 1, std::max(games, 1)); ++t) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  return tally.Summary(player, rulesName, firstSeed);
}

}  // namespace velmora::sim
