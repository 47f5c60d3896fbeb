// Resuming a game from a record read from the save file.
#include "core/save/LoadGame.h"

#include <utility>

#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora {

void ResumeLoadedGame(GameSession& session, GameState loaded) {
  session.State = std::move(loaded);
  session.GameRunning = true;
  // The history read beside the save, if it belongs to this game, replaces this empty one.
  ReplaceHistory(session, GameHistory{});
  session.KeepFloorOnViewInBuilding();
  // Windows that are already open would otherwise go on showing the old game's date and companies.
  session.Observer.DateChanged();
  session.Observer.CompaniesChanged();
  session.Observer.FundsChanged();
  session.Observer.ReportChanged(session.State.Building.Ledger.YearReport);
}

}  // namespace velmora
