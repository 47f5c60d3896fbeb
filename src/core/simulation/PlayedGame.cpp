// One game played to its end, and the order of the table of games played.
#include "core/simulation/PlayedGame.h"

#include <algorithm>
#include <iterator>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameSession.h"
#include "core/state/RecordRules.h"

namespace velmora {

// Lost games take today's date and a cause worked out from the history. The cause needs the funds
// the history started with, or the rule set's starting funds when the history has none. A won game
// is always dated the last month of year MaxYear, whatever today shows.
PlayedGame PlayedGameOf(const GameSession& session, GameEnd why, const std::string& playedOn) {
  const auto& building = session.State.Building;
  PlayedGame game;
  game.BuildingName = building.BuildingName;
  game.Rules = RuleSetKey(RuleSetOfRecord(session.State));
  game.Won = why == GameEnd::CalendarFinished;
  if (game.Won) {
    game.EndYear = MaxYear;
    game.EndMonth = MonthsPerYear;
  } else {
    game.EndYear = building.Today.Year;
    game.EndMonth = building.Today.Month;
    game.Cause =
        FindLossCause(session, FundsHistoryStartedWith(session.History).value_or(CurrentRules().StartingFunds));
  }
  game.FinalFunds = building.Funds;
  game.Floors = building.FloorCount;
  game.Level = building.BuildingLevel;
  game.PlayedOn = playedOn;
  return game;
}

int MonthsPlayed(const PlayedGame& game) {
  // The months from the start to the end, and the last month itself.
  constexpr int LastMonthPlayed = 1;
  const GameDate start = StartDate();
  // The result counts both the first and the last month. For example, with a start in month 4 of
  // year Y and an end in month 3 of year Y+1, the result is 12 × 1 + 3 − 4 + 1 = 12.
  return (game.EndYear - start.Year) * MonthsPerYear + game.EndMonth - start.Month + LastMonthPlayed;
}

bool RanksAbove(const PlayedGame& a, const PlayedGame& b) {
  // The checks run in order: won before lost, then more months, then larger funds. Two games equal
  // on all three rank above neither, which is the strict ordering stable_sort requires.
  if (a.Won != b.Won) return a.Won;
  if (MonthsPlayed(a) != MonthsPlayed(b)) return MonthsPlayed(a) > MonthsPlayed(b);
  return a.FinalFunds > b.FinalFunds;
}

std::vector<PlayedGame> RankedGames(const std::vector<PlayedGame>& table, const std::string& rules) {
  std::vector<PlayedGame> ranked;
  std::copy_if(table.begin(), table.end(), std::back_inserter(ranked),
               [&](const PlayedGame& game) { return game.Rules == rules; });
  // A stable sort keeps equally ranked games in the order they were played.
  std::stable_sort(ranked.begin(), ranked.end(), RanksAbove);
  return ranked;
}

std::vector<std::string> RuleSetsIn(const std::vector<PlayedGame>& table) {
  std::vector<std::string> sets;
  for (const PlayedGame& game : table)
    if (std::find(sets.begin(), sets.end(), game.Rules) == sets.end()) sets.push_back(game.Rules);
  const auto standard = std::find(sets.begin(), sets.end(), RuleSetKey(RuleSet::Standard));
  // Rotating moves only the standard key to the front and keeps the others in their first-seen
  // order, so [A, Std, B] becomes [Std, A, B].
  if (standard != sets.end()) std::rotate(sets.begin(), standard, std::next(standard));
  return sets;
}

std::optional<TablePlace> PlaceOfLastGame(const std::vector<PlayedGame>& table) {
  if (table.empty()) return std::nullopt;
  const PlayedGame& last = table.back();
  // Places count from the first; those played before the last game rank above it when they are at least as good.
  constexpr int FirstPlace = 1;
  TablePlace place{FirstPlace, 0};
  for (auto game = table.begin(); game != table.end(); ++game) {
    if (game->Rules != last.Rules) continue;
    ++place.Games;
    // An earlier game of the same rules pushes the last game down unless the last game strictly
    // outranks it, so ties place the newest game below. Games counts the last game too. For
    // example, if the games are lost after equal months with funds 5, 9, 7, the result is {2, 3}.
    if (std::next(game) != table.end() && !RanksAbove(last, *game)) ++place.Place;
  }
  return place;
}

std::string RuleSetName(const std::string& rules) {
  // A key the game does not know is returned as it is.
  if (const auto set = RuleSetFromKey(rules)) return RuleSetName(*set);
  return rules;
}

}  // namespace velmora
