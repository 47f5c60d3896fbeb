// What the code of the week's calendar entry does: the five random events and the end of a construction.
#include "core/simulation/RandomEvents.h"

#include <string>

#include "core/companies/Business.h"
#include "core/language/Translation.h"
#include "core/simulation/DisasterMessages.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/Funds.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

// The earthquake, the fire and the bank failure set the funds outright rather than paying an amount.
void SetFunds(GameSession& session, Money funds) {
  session.State.Building.Funds = funds;
  session.Observer.FundsChanged();
}

}  // namespace

void ApplyEvent(GameSession& session, EventCode code) {
  BuildingState& building = session.State.Building;
  const Money fundsBefore = building.Funds;
  // A disaster is told, kept with the money it took, and then asks for the player's attention.
  const auto disaster = [&](DisasterKind kind, const std::string& text) {
    RecordEvent(session, kind, text, fundsBefore);
    session.Observer.AttentionNeeded();
  };
  switch (code) {
    case EventCode::Earthquake:
      // Halves go to the even neighbour: 7 leaves 4, 5 leaves 2, -5 leaves -2.
      SetFunds(session, RoundHalfEven(building.Funds / CurrentRules().EarthquakeFundsDivisor));
      disaster(DisasterKind::Earthquake, EarthquakeMessage());
      return;
    case EventCode::Fire: {
      const std::int32_t burnt =
          RandomBetween(session.Random, CurrentRules().FireLeastBurntPercent, CurrentRules().FireMostBurntPercent);
      SetFunds(session, RoundHalfEven(static_cast<double>(building.Funds) * (WholePercent - burnt) /
                                      static_cast<double>(WholePercent)));
      disaster(DisasterKind::Fire, FireMessage(burnt));
      return;
    }
    case EventCode::BankFailure:
      SetFunds(session, CurrentRules().FundsAfterBankFailure);
      disaster(DisasterKind::BankFailure, BankFailureMessage());
      return;
    case EventCode::TradingLoss:
      PayMoney(session, CurrentRules().TradingLossCost);
      disaster(DisasterKind::TradingLoss, TradingLossMessage());
      return;
    case EventCode::MotivationBoost:
      RollMonthlyProfit(session, CompanyScope::AllPlayerCompanies(), CurrentRules().MotivationBoostBonus);
      RecordEvent(session, DisasterKind::None, Tr("社員がやる気満々で仕事がはかどり利益アップ！"), fundsBefore);
      return;
    default: break;
  }
  if (const int floors = CompletedFloors(code); floors != 0) {
    building.FloorCount = static_cast<std::uint8_t>(floors);
    RecordEvent(session, DisasterKind::None,
                TrCount("ビルが{floors}階建てになりました", "ビルが{floors}階建てになりました", floors,
                        {{"floors", std::to_string(floors)}}),
                fundsBefore);
    building.UnderConstruction = false;
    // The floor count is part of the building summary beside the company list.
    session.Observer.CompaniesChanged();
  }
}

}  // namespace velmora
