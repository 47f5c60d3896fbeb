// Playing many new games at once.
#include "ManyGames.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace velmora::sim {

std::vector<GameOutcome> PlayManyGames(const std::string& player, std::uint64_t firstSeed, int games, int threads,
                                       const ProgressReport& progress) {
  std::vector<GameOutcome> outcomes(static_cast<std::size_t>(std::max(games, 0)));
  std::atomic<int> next{0};
  std::mutex reporting;
  int done = 0;
  // Each thread takes the next game not yet taken; each game writes only its own place.
  const auto work = [&] {
    for (int game = next++; game < games; game = next++) {
      outcomes[static_cast<std::size_t>(game)] = PlaySeed(firstSeed + static_cast<std::uint64_t>(game), player);
      const std::lock_guard lock(reporting);
      ++done;
      if (progress) progress(done);
    }
  };
  std::vector<std::thread> workers;
  for (int t = 1; t < std::clamp(threads, 1, std::max(games, 1)); ++t) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  return outcomes;
}

}  // namespace velmora::sim
