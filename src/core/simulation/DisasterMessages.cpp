// The four disasters' messages, and whether an entry of the history is one of them.
#include "core/simulation/DisasterMessages.h"

#include "core/language/Translation.h"
#include "core/state/BalanceRules.h"
#include "core/state/MoneyText.h"

namespace velmora {

std::string EarthquakeMessage() { return Tr(EarthquakeText); }

std::string FireMessage(std::int32_t burntPercent) { return Tr(FireText, {{"percent", std::to_string(burntPercent)}}); }

std::string BankFailureMessage() {
  return Tr(BankFailureText, {{"funds", RoundMoneyText(CurrentRules().FundsAfterBankFailure)}});
}

std::string TradingLossMessage() {
  return Tr(TradingLossText, {{"loss", RoundMoneyText(CurrentRules().TradingLossCost)}});
}

bool IsDisaster(const HistoryEntry& entry) {
  return entry.Kind == HistoryKind::Event && entry.Disaster != DisasterKind::None;
}

}  // namespace velmora
