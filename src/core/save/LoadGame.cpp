// Resuming a game from a record read from the save file.
#include "core/save/LoadGame.h"

#include <utility>

#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/RecordRules.h"

namespace velmora {

void ResumeLoadedGame(GameSession& session, GameState loaded, GameHistory history) {
  session.State = std::move(loaded);
  // A saved game plays by the set it was started with, whichever was in force before.
  PlayBy(RuleSetOfRecord(session.State));
  session.GameRunning = true;
  ReplaceHistory(session, std::move(history));
  session.KeepFloorOnViewInBuilding();
  // Windows that are already open would otherwise go on showing the old game's date and companies.
  session.Observer.DateChanged();
  session.Observer.CompaniesChanged();
  session.Observer.FundsChanged();
  session.Observer.ReportChanged(session.State.Building.Ledger.YearReport);
}

}  // namespace velmora
