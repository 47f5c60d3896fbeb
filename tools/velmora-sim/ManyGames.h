// Playing many new games at once, one seed after another, on several threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "GameOutcome.h"

namespace velmora::sim {

// Told how many games have ended so far; called from the playing threads, one call at a time.
using ProgressReport = std::function<void(int done)>;

// Plays the games of seeds firstSeed, firstSeed + 1, ... with the named player on this many threads and returns
// their outcomes in seed order, whatever the order they ended in.
std::vector<GameOutcome> PlayManyGames(const std::string& player, std::uint64_t firstSeed, int games, int threads,
                                       const ProgressReport& progress = {});

}  // namespace velmora::sim
