// The summary of many played games: how many were won, when and why the others were lost, and where the won ones
// ended; as text for a reader and as JSON for a program.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameOutcome.h"

namespace velmora::sim {

// The least, the quartiles and the most of some whole numbers; a quartile is the value at that fraction of the
// sorted list, counted down to a whole place (the median of 1, 2, 3, 4 is 2).
struct Spread {
  long long Least = 0;
  long long FirstQuartile = 0;
  long long Median = 0;
  long long ThirdQuartile = 0;
  long long Most = 0;
};

Spread SpreadOf(std::vector<long long> values);

// Ten decades of years, 1-10 to 91-100.
inline constexpr int Decades = 10;

struct GamesSummary {
  std::string Player;
  std::uint64_t FirstSeed = 0;
  int Games = 0;
  int Won = 0;
  Spread LossYear;                               // lost games
  std::array<int, Decades> LossesByDecade{};     // lost games by the decade of their year
  std::map<std::string, int> Causes;             // lost games by what lost them
  std::array<int, MonthsPerYear> CauseMonths{};  // lost games by the month (January first) of what lost them
  Spread WonFunds;                               // won games
  Spread WonFloors;
};

// The summary of these outcomes, which must be in seed order.
GamesSummary Summarize(const std::string& player, std::uint64_t firstSeed, const std::vector<GameOutcome>& outcomes);

std::string SummaryText(const GamesSummary& summary);
std::string SummaryJson(const GamesSummary& summary);

}  // namespace velmora::sim
