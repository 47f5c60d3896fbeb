// One game played to its end, as the table of games played keeps it, and that table's order: won before lost,
// then the longest.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/simulation/LossCause.h"
#include "core/state/GameObserver.h"
#include "core/state/GameState.h"
#include "core/state/RuleSet.h"

namespace velmora {

class GameSession;

struct PlayedGame {
  std::string BuildingName;
  std::string Rules{RuleSetKey(RuleSet::Standard)};  // the rule set's key
  int EndYear = 0;   // the month whose settlement ended it: March of the lost year, or December
  int EndMonth = 0;  // of year 100 for a won game
  bool Won = false;
  LossCause Cause;  // lost games only
  Money FinalFunds = 0;
  int Floors = 0;
  int Level = 0;
  std::string PlayedOn;  // the real date the game ended, "2026-12-13"

  friend bool operator==(const PlayedGame&, const PlayedGame&) = default;
};

// The game that has just ended as GameOver announced it, by the rule set its record plays by; a lost game's cause
// is read from its history.
PlayedGame PlayedGameOf(const GameSession& session, GameEnd why, const std::string& playedOn);

// How many months the game lasted, from the calendar's start to the end of its last month.
int MonthsPlayed(const PlayedGame& game);

// Whether a ranks above b: won before lost, then the longer game, then the larger final funds.
bool RanksAbove(const PlayedGame& a, const PlayedGame& b);

// The games of one rule set, best first; equal games stay in the order they were played.
std::vector<PlayedGame> RankedGames(const std::vector<PlayedGame>& table, const std::string& rules);

// The rule sets the table holds, the standard one first, the others as they first appear.
std::vector<std::string> RuleSetsIn(const std::vector<PlayedGame>& table);

// A game's place among the games of its rule set: 1 is the best.
struct TablePlace {
  std::size_t Place = 0;
  std::size_t Games = 0;

  friend bool operator==(const TablePlace&, const TablePlace&) = default;
};

// The place of the table's last game, the one just added; nothing for an empty table.
std::optional<TablePlace> PlaceOfLastGame(const std::vector<PlayedGame>& table);

// The rule set's name for the player (標準, やさしい); a key the game does not know is shown as it is.
std::string RuleSetName(const std::string& rules);

}  // namespace velmora
