// Resuming a game from a record read from the save file.
#include "core/save/LoadGame.h"

#include <utility>

#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora {

void ResumeLoadedGame(GameSession& session, GameState loaded) {
  session.State = std::move(loaded);
  session.GameRunning = true;
  // The history read beside the save, if it belongs to this game, replaces this empty one.
  ReplaceHistory(session, GameHistory{});
  // The floor on view is kept, unless the loaded building has no such floor: then its top floor is shown.
  const int floors = session.State.Building.FloorCount;
  if (session.CurrentFloor != RooftopFloor && session.CurrentFloor > floors)
    session.CurrentFloor = static_cast<std::int16_t>(floors >= GroundFloor ? floors : GroundFloor);
  // Windows that are already open would otherwise go on showing the old game's date and companies.
  session.Observer.DateChanged();
  session.Observer.CompaniesChanged();
  GetMoney(session, 0);  // shows the loaded funds
  session.Observer.ReportChanged(session.State.Building.Ledger.YearReport);
}

}  // namespace velmora
