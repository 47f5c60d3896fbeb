// The four disasters' messages, and whether an entry of the history is one of them.
#include "core/simulation/DisasterMessages.h"

#include <algorithm>
#include <cctype>

#include "core/state/BalanceRules.h"
#include "core/state/MoneyText.h"

namespace velmora {

namespace {

constexpr const char* FireMessageStart = "火事です！この火事により";
constexpr const char* FireMessageEnd = "％が燃えてしまいました…";

bool IsFireMessage(const std::string& text) {
  const std::string start = FireMessageStart;
  const std::string end = FireMessageEnd;
  if (text.size() <= start.size() + end.size() || !text.starts_with(start) || !text.ends_with(end)) return false;
  const std::string percent = text.substr(start.size(), text.size() - start.size() - end.size());
  return std::all_of(percent.begin(), percent.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string EarthquakeMessage() { return "地震です！資金が半分になってしまいました…"; }

std::string FireMessage(std::int32_t burntPercent) {
  return FireMessageStart + std::to_string(burntPercent) + FireMessageEnd;
}

std::string BankFailureMessage() {
  return "銀行の倒産です。資金が" + RoundMoneyText(CurrentRules().FundsAfterBankFailure) + "になってしまいました…";
}

std::string TradingLossMessage() {
  return "社員が株式売買のミスをして損失" + RoundMoneyText(CurrentRules().TradingLossCost) + "…";
}

bool IsDisaster(const HistoryEntry& entry) {
  if (entry.Kind != HistoryKind::Event) return false;
  const std::string& text = entry.Text;
  return text == EarthquakeMessage() || text == BankFailureMessage() || text == TradingLossMessage() ||
         IsFireMessage(text);
}

}  // namespace velmora
