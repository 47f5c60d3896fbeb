// Playing a game to its end with a scripted player.
#include "GameOutcome.h"

#include <memory>

#include "Player.h"
#include "SeededGame.h"
#include "core/simulation/ClockTick.h"
#include "core/simulation/LossCause.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

// The player acts before every tick. The loop ends only when GameHasEnded says so, not when a loss
// is recorded.
GameOutcome PlayToEnd(GameSession& session, Player& player, const WeekCheck& afterWeek) {
  GameState& state = session.State;
  GameOutcome outcome;
  // Taken before any week is played, so that FindLossCause can start a first fiscal year, which
  // has no earlier fiscal-year end, from these funds.
  const Money fundsAtStart = state.Building.Funds;
  while (!GameHasEnded(state)) {
    player.Act(session);
    const auto settled = ClockTickSettling(session);
    // A tick that returns nothing counts as not lost, so afterWeek still runs. A losing week skips
    // afterWeek and records the year, cause and month instead.
    if (!(settled && settled->Lost)) {
      if (afterWeek) afterWeek(state);
    } else {
      outcome.LossYear = settled->Year;
      const LossCause cause = FindLossCause(session, fundsAtStart);
      outcome.Cause = LossCauseKey(cause.What);
      outcome.CauseMonth = cause.Month;
    }
  }
  // Won is decided by the date passing MaxYear, not by whether a loss was recorded.
  outcome.Won = state.Building.Today.Year > MaxYear;
  outcome.FinalFunds = state.Building.Funds;
  outcome.Floors = state.Building.FloorCount;
  outcome.BuildingLevel = state.Building.BuildingLevel;
  return outcome;
}

GameOutcome PlaySeed(std::uint64_t seed, const std::string& player, RuleSet rules, const WeekCheck& afterWeek) {
  // The game stays owned here for the whole of PlayToEnd, which works on its session by reference.
  // The seed is filled in afterwards because PlayToEnd does not know it.
  const auto game = std::make_unique<SeededGame>(seed, rules);
  const auto scripted = MakePlayer(player);
  GameOutcome outcome = PlayToEnd(game->Session, *scripted, afterWeek);
  outcome.Seed = seed;
  return outcome;
}

}  // namespace velmora::sim
