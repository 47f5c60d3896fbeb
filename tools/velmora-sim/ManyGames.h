// Playing many new games at once, one seed after another, on several threads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "GamesSummary.h"
#include "core/state/RuleSet.h"

namespace velmora::sim {

// Told how many games have ended so far; called from the playing threads, one call at a time.
using ProgressReport = std::function<void(int done)>;

// Plays the games of seeds firstSeed, firstSeed + 1, ... by the rule set (rulesName names it, or the study's file,
// in the summary) with the named player on this many threads and returns
// their summary, the same whatever the order they ended in. Each game is counted as it ends and then forgotten,
// so the games take the memory of the ones being played, however many there are. The last seed must not pass
// the largest seed.
GamesSummary PlayManyGames(const std::string& player, RuleSet rules, const std::string& rulesName,
                           std::uint64_t firstSeed, int games, int threads, const ProgressReport& progress = {});

}  // namespace velmora::sim
