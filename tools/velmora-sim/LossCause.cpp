// What lost a game.
#include "LossCause.h"

#include <cstdint>
#include <optional>

#include "core/state/Balance.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

std::string EventName(EventCode code) {
  switch (code) {
    case EventCode::Earthquake: return "earthquake";
    case EventCode::Fire: return "fire";
    case EventCode::BankFailure: return "bank failure";
    case EventCode::TradingLoss: return "trading loss";
    default: return "other event";
  }
}

// The player's actions are told apart by the words the core writes for them.
std::string ActionName(const std::string& text) {
  if (text.find("工事") != std::string::npos) return "construction";
  if (text.find("開業") != std::string::npos) return "opening";
  if (text.find("相談") != std::string::npos) return "consultation";
  return "other action";
}

}  // namespace

LossCause FindLossCause(const GameSession& session, Money fundsAtStart) {
  const auto& entries = session.History.Entries;
  LossCause shortAllYear{"short all year", FiscalYearEndMonth % MonthsPerYear + 1};
  if (entries.empty() || entries.back().Kind != HistoryKind::FiscalYearEnd) return shortAllYear;
  const Money upkeep = entries.back().Upkeep;

  // Back to the previous fiscal-year end, whose funds the year started with.
  std::size_t first = entries.size() - 1;
  while (first > 0 && entries[first - 1].Kind != HistoryKind::FiscalYearEnd) --first;
  std::int64_t funds = first > 0 ? entries[first - 1].Funds : fundsAtStart;

  // The last fall below the upkeep; failing that, for a year that never stood at it, the last fall below zero.
  std::optional<LossCause> belowUpkeep;
  std::optional<LossCause> belowZero;
  for (std::size_t i = first; i + 1 < entries.size(); ++i) {
    const HistoryEntry& entry = entries[i];
    std::int64_t before = funds;
    if (entry.Kind == HistoryKind::Event || entry.Kind == HistoryKind::Action) {
      if (!entry.Moved) continue;
      before = static_cast<std::int64_t>(entry.Funds) - *entry.Moved;
    } else if (entry.Kind != HistoryKind::MonthEnd) {
      continue;  // a warning carries no funds
    }
    funds = entry.Funds;
    const bool fellBelowUpkeep = before >= upkeep && funds < upkeep;
    const bool fellBelowZero = before >= 0 && funds < 0;
    if (!fellBelowUpkeep && !fellBelowZero) continue;
    LossCause cause{"month end", entry.Date.Month};
    if (entry.Kind == HistoryKind::Event) {
      const GameDate& d = entry.Date;
      cause.What = EventName(session.State.EventCalendar.At(d.Year, d.Month, d.Week));
    } else if (entry.Kind == HistoryKind::Action) {
      cause.What = ActionName(entry.Text);
    }
    if (fellBelowUpkeep) belowUpkeep = cause;
    if (fellBelowZero) belowZero = cause;
  }
  return belowUpkeep ? *belowUpkeep : belowZero ? *belowZero : shortAllYear;
}

}  // namespace velmora::sim
