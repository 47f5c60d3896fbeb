// What lost a game.
#include "LossCause.h"

#include <cstdint>
#include <optional>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora::sim {

namespace {

// DisasterKind::None and any value not listed fall through to "other event".
std::string EventName(DisasterKind disaster) {
  switch (disaster) {
    case DisasterKind::Earthquake: return Untranslated("earthquake");
    case DisasterKind::Fire: return Untranslated("fire");
    case DisasterKind::BankFailure: return Untranslated("bank failure");
    case DisasterKind::TradingLoss: return Untranslated("trading loss");
    case DisasterKind::None: break;
  }
  return Untranslated("other event");
}

std::string ActionName(ActionKind action) {
  switch (action) {
    case ActionKind::Construction: return Untranslated("construction");
    case ActionKind::Opening: return Untranslated("opening");
    case ActionKind::Consultation: return Untranslated("consultation");
    default: return Untranslated("other action");
  }
}

}  // namespace

LossCause FindLossCause(const GameSession& session, Money fundsAtStart) {
  const auto& entries = session.History.Entries;
  // The month after the fiscal year's end month: an end month of 3 gives 4, and 12 wraps to 1.
  LossCause shortAllYear{Untranslated("short all year"), CurrentRules().FiscalYearEndMonth % MonthsPerYear + 1};
  // Without a last fiscal-year end entry, there is no upkeep to measure against, so the loss is
  // put down to the whole year.
  if (entries.empty() || entries.back().Kind != HistoryKind::FiscalYearEnd) return shortAllYear;
  const Money upkeep = entries.back().Upkeep;

  // Back to the previous fiscal-year end, whose funds the year started with.
  std::size_t first = entries.size() - 1;
  while (first > 0 && entries[first - 1].Kind != HistoryKind::FiscalYearEnd) --first;
  // The running funds start from the previous fiscal-year end's recorded funds, or from the game's
  // starting funds in the first year.
  std::int64_t funds = first > 0 ? entries[first - 1].Funds : fundsAtStart;

  // The last fall below the upkeep; failing that, for a year that never stood at it, the last fall below zero.
  std::optional<LossCause> belowUpkeep;
  std::optional<LossCause> belowZero;
  // Stopping at i + 1 < size leaves out the losing fiscal-year end itself, whose upkeep is the bar
  // being measured.
  for (std::size_t i = first; i + 1 < entries.size(); ++i) {
    const HistoryEntry& entry = entries[i];
    std::int64_t before = funds;
    if (entry.Kind == HistoryKind::Event || entry.Kind == HistoryKind::Action) {
      // An event or action that moved no funds is skipped. For the others, the funds before are
      // rebuilt from the entry's own funds less what it moved, not taken from the running total.
      if (!entry.Moved) continue;
      before = static_cast<std::int64_t>(entry.Funds) - *entry.Moved;
    } else if (entry.Kind != HistoryKind::MonthEnd) {
      continue;  // a warning carries no funds
    }
    funds = entry.Funds;
    // Only a crossing counts: the funds must have stood at or above the mark before and be below
    // it after.
    const bool fellBelowUpkeep = before >= upkeep && funds < upkeep;
    const bool fellBelowZero = before >= 0 && funds < 0;
    if (!fellBelowUpkeep && !fellBelowZero) continue;
    LossCause cause{Untranslated("month end"), entry.Date.Month};
    if (entry.Kind == HistoryKind::Event) cause.What = EventName(entry.Disaster);
    if (entry.Kind == HistoryKind::Action) cause.What = ActionName(entry.Action);
    // Each later crossing overwrites the earlier one, so the last fall in the year is kept.
    if (fellBelowUpkeep) belowUpkeep = cause;
    if (fellBelowZero) belowZero = cause;
  }
  // A fall below the upkeep is preferred, then a fall below zero, then "short all year".
  return belowUpkeep ? *belowUpkeep : belowZero ? *belowZero : shortAllYear;
}

}  // namespace velmora::sim
