// The summary of many played games: how many were won, when and why the others were lost, and where the won ones
// ended; as text for a reader and as JSON for a program.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "GameOutcome.h"
#include "ValueCounts.h"

namespace velmora::sim {

// Ten decades of years, 1-10 to 91-100.
inline constexpr int Decades = 10;

struct GamesSummary {
  std::string Player;
  std::string Rules;  // the rule set's key, or the study's rules file
  std::uint64_t FirstSeed = 0;
  int Games = 0;
  int Won = 0;
  Spread LossYear;                               // lost games
  std::array<int, Decades> LossesByDecade{};     // lost games by the decade of their year
  std::map<std::string, int> Causes;             // lost games by what lost them
  std::array<int, MonthsPerYear> CauseMonths{};  // lost games by the month (January first) of what lost them
  Spread WonFunds;                               // won games
  Spread WonFloors;

  friend bool operator==(const GamesSummary&, const GamesSummary&) = default;
};

std::string SummaryText(const GamesSummary& summary);
std::string SummaryJson(const GamesSummary& summary);

}  // namespace velmora::sim
