// The summary of many games, counted as each game ends.
#include "GamesTally.h"

#include <algorithm>

namespace velmora::sim {

// A won game adds only to the won count, the final funds and the floors. A lost game adds to the
// loss year, its decade, its cause and its month.
void GamesTally::Add(const GameOutcome& outcome) {
  ++counted_.Games;
  if (outcome.Won) {
    ++counted_.Won;
    wonFunds_.Add(outcome.FinalFunds);
    wonFloors_.Add(outcome.Floors);
    return;
  }
  lossYears_.Add(outcome.LossYear);
  // (LossYear - 1) / 10 gives years 1 to 10 index 0 and year 100 index 9. The clamp puts year 0 in
  // the first decade and any year past 100 in the last.
  ++counted_.LossesByDecade[static_cast<std::size_t>(std::clamp((outcome.LossYear - 1) / 10, 0, Decades - 1))];
  ++counted_.Causes[outcome.Cause];
  // Months 1 to 12 map to indexes 0 to 11. An unset month of 0 is clamped to 1 and counts as
  // January.
  ++counted_.CauseMonths[static_cast<std::size_t>(std::clamp(outcome.CauseMonth, 1, MonthsPerYear) - 1)];
}

GamesSummary GamesTally::Summary(const std::string& player, const std::string& rules, std::uint64_t firstSeed) const {
  // The copy carries every count. Only the naming fields and the three spreads, built from the
  // value counts, are filled in here.
  GamesSummary summary = counted_;
  summary.Player = player;
  summary.Rules = rules;
  summary.FirstSeed = firstSeed;
  summary.LossYear = lossYears_.SpreadOf();
  summary.WonFunds = wonFunds_.SpreadOf();
  summary.WonFloors = wonFloors_.SpreadOf();
  return summary;
}

}  // namespace velmora::sim
