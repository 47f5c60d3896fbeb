// The four disasters' messages, and whether an entry of the history is one of them.
#pragma once

#include <cstdint>
#include <string>

#include "core/state/GameHistory.h"

namespace velmora {

std::string EarthquakeMessage();
// burntPercent of the funds went up in flames.
std::string FireMessage(std::int32_t burntPercent);
std::string BankFailureMessage();
std::string TradingLossMessage();

// An event entry whose text is one of the four disaster messages as the language in use writes them. The history
// file keeps only the text, so older histories are read the same way; an entry told in another language than the
// one in use is not recognised.
bool IsDisaster(const HistoryEntry& entry);

}  // namespace velmora
