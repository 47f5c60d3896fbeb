// The summary of many games, counted as each game ends in whatever order they end: what it keeps are counts,
// so playing more games takes no more memory (the won games' final funds keep one count per different amount).
#pragma once

#include <cstdint>
#include <string>

#include "GameOutcome.h"
#include "GamesSummary.h"
#include "ValueCounts.h"

namespace velmora::sim {

class GamesTally {
 public:
  void Add(const GameOutcome& outcome);
  // The summary of the games added so far, which were the games of seeds firstSeed on played by player.
  GamesSummary Summary(const std::string& player, const std::string& rules, std::uint64_t firstSeed) const;

 private:
  GamesSummary counted_;  // every count; its spreads come from the values below
  ValueCounts lossYears_;
  ValueCounts wonFunds_;
  ValueCounts wonFloors_;
};

}  // namespace velmora::sim
