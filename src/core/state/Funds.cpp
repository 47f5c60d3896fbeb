// Paying out of and into the player's funds; the funds display follows at once.
#include "core/state/Funds.h"

#include <cstdint>

#include "core/state/GameSession.h"
#include "core/state/Rounding.h"

namespace velmora {

void PayMoney(GameSession& session, Money value) {
  Money& funds = session.State.Building.Funds;
  funds = SaturatingAdd(funds, -static_cast<std::int64_t>(value));
  session.Observer.FundsChanged();
}

void ReceiveMoney(GameSession& session, Money value) {
  Money& funds = session.State.Building.Funds;
  funds = SaturatingAdd(funds, value);
  session.Observer.FundsChanged();
}

}  // namespace velmora
