// The four disasters' messages, and whether an entry of the history is one of them.
#pragma once

#include <cstdint>
#include <string>

#include "core/language/Translation.h"
#include "core/state/GameHistory.h"

namespace velmora {

// The messages' texts with their placeholders, for reading back histories that kept only the text.
inline constexpr const char* EarthquakeText = Untranslated("地震です！資金が半分になってしまいました…");
inline constexpr const char* FireText = Untranslated("火事です！この火事により{percent}％が燃えてしまいました…");
inline constexpr const char* BankFailureText = Untranslated("銀行の倒産です。資金が{funds}になってしまいました…");
inline constexpr const char* TradingLossText = Untranslated("社員が株式売買のミスをして損失{loss}…");

std::string EarthquakeMessage();
// burntPercent of the funds went up in flames.
std::string FireMessage(std::int32_t burntPercent);
std::string BankFailureMessage();
std::string TradingLossMessage();

// An event entry that was one of the four disasters, as the event recorded it: whatever the language of its text.
bool IsDisaster(const HistoryEntry& entry);

}  // namespace velmora
