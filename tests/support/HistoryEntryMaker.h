// Builds one entry of the game's history for a test, every field given.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/state/GameHistory.h"

namespace velmora::testing {

inline HistoryEntry MakeHistoryEntry(HistoryKind kind, GameDate date, std::string text, Money result, Money upkeep,
                                     Money funds, std::optional<Money> moved = std::nullopt,
                                     DisasterKind disaster = DisasterKind::None) {
  HistoryEntry entry;
  entry.Kind = kind;
  entry.Date = date;
  entry.Text = std::move(text);
  entry.Result = result;
  entry.Upkeep = upkeep;
  entry.Funds = funds;
  entry.Moved = moved;
  entry.Disaster = disaster;
  return entry;
}

}  // namespace velmora::testing
