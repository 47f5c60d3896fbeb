// The four disasters' messages, and whether an entry of the history is one of them.
#include "core/simulation/DisasterMessages.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/language/Translation.h"
#include "core/state/BalanceRules.h"
#include "core/state/MoneyText.h"

namespace velmora {

namespace {

constexpr const char* EarthquakeText = Untranslated("地震です！資金が半分になってしまいました…");
constexpr const char* FireText = Untranslated("火事です！この火事により{percent}％が燃えてしまいました…");
constexpr const char* BankFailureText = Untranslated("銀行の倒産です。資金が{funds}になってしまいました…");
constexpr const char* TradingLossText = Untranslated("社員が株式売買のミスをして損失{loss}…");

// A fire's message as `form` (the text in the language in use) writes it: the text around {percent}, and digits
// in its place.
bool IsFireMessage(const std::string& text, std::string_view form) {
  constexpr std::string_view placeholder = "{percent}";
  const std::size_t at = form.find(placeholder);
  if (at == std::string_view::npos) return false;
  const std::string_view start = form.substr(0, at);
  const std::string_view end = form.substr(at + placeholder.size());
  if (text.size() <= start.size() + end.size() || !text.starts_with(start) || !text.ends_with(end)) return false;
  const std::string percent = text.substr(start.size(), text.size() - start.size() - end.size());
  return std::all_of(percent.begin(), percent.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string EarthquakeMessage() { return Tr(EarthquakeText); }

std::string FireMessage(std::int32_t burntPercent) { return Tr(FireText, {{"percent", std::to_string(burntPercent)}}); }

std::string BankFailureMessage() {
  return Tr(BankFailureText, {{"funds", RoundMoneyText(CurrentRules().FundsAfterBankFailure)}});
}

std::string TradingLossMessage() {
  return Tr(TradingLossText, {{"loss", RoundMoneyText(CurrentRules().TradingLossCost)}});
}

bool IsDisaster(const HistoryEntry& entry) {
  if (entry.Kind != HistoryKind::Event) return false;
  const std::string& text = entry.Text;
  return text == EarthquakeMessage() || text == BankFailureMessage() || text == TradingLossMessage() ||
         IsFireMessage(text, Tr(FireText));
}

}  // namespace velmora
