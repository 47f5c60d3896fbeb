// What lost a game, its key in files and studies, and its name for the player.
#include "core/simulation/LossCause.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/BalanceRules.h"
#include "core/state/GameHistory.h"
#include "core/state/GameSession.h"

namespace velmora {

namespace {

struct CauseWords {
  LossCauseKind What;
  const char* Key;   // English, fixed
  const char* Name;  // Japanese, for the player
};

// Each of the eleven LossCauseKind values has exactly one row, so a kind maps to one key and one
// name, and a key maps back to one kind.
constexpr std::array<CauseWords, 11> Causes{{
    {LossCauseKind::BankFailure, Untranslated("bank failure"), Untranslated("銀行の破綻")},
    {LossCauseKind::TradingLoss, Untranslated("trading loss"), Untranslated("取引の損失")},
    {LossCauseKind::Earthquake, Untranslated("earthquake"), Untranslated("地震")},
    {LossCauseKind::Fire, Untranslated("fire"), Untranslated("火事")},
    {LossCauseKind::OtherEvent, Untranslated("other event"), Untranslated("そのほかの出来事")},
    {LossCauseKind::MonthEnd, Untranslated("month end"), Untranslated("月末の決算")},
    {LossCauseKind::Construction, Untranslated("construction"), Untranslated("増築工事")},
    {LossCauseKind::Opening, Untranslated("opening"), Untranslated("会社の営業開始")},
    {LossCauseKind::Consultation, Untranslated("consultation"), Untranslated("会社への相談")},
    {LossCauseKind::OtherAction, Untranslated("other action"), Untranslated("そのほかの支出")},
    {LossCauseKind::ShortAllYear, Untranslated("short all year"), Untranslated("一年を通じた資金不足")},
}};

// A value missing from the table falls back to the last row, ShortAllYear.
const CauseWords& WordsOf(LossCauseKind what) {
  for (const CauseWords& words : Causes)
    if (words.What == what) return words;
  return Causes.back();
}

// An event that moved the funds but was none of the four disasters (None) counts as OtherEvent.
LossCauseKind EventCause(DisasterKind disaster) {
  switch (disaster) {
    case DisasterKind::Earthquake: return LossCauseKind::Earthquake;
    case DisasterKind::Fire: return LossCauseKind::Fire;
    case DisasterKind::BankFailure: return LossCauseKind::BankFailure;
    case DisasterKind::TradingLoss: return LossCauseKind::TradingLoss;
    case DisasterKind::None: break;
  }
  return LossCauseKind::OtherEvent;
}

LossCauseKind ActionCause(ActionKind action) {
  switch (action) {
    case ActionKind::Construction: return LossCauseKind::Construction;
    case ActionKind::Opening: return LossCauseKind::Opening;
    case ActionKind::Consultation: return LossCauseKind::Consultation;
    default: return LossCauseKind::OtherAction;
  }
}

}  // namespace

LossCause FindLossCause(const GameSession& session, Money fundsAtStart) {
  const auto& entries = session.History.Entries;
  // This is the month after the fiscal-year end month, where the fiscal year starts; the modulo
  // wraps an end in the last month round to FirstMonth.
  const LossCause shortAllYear{LossCauseKind::ShortAllYear,
                               CurrentRules().FiscalYearEndMonth % MonthsPerYear + FirstMonth};
  // If the last entry is not a fiscal-year end, the precondition is unmet and the whole year is
  // blamed.
  if (entries.empty() || entries.back().Kind != HistoryKind::FiscalYearEnd) return shortAllYear;
  const Money upkeep = entries.back().Upkeep;

  // Back to the previous fiscal-year end, whose funds the year started with; the last entry is the losing end.
  const auto losingEnd = std::prev(entries.end());
  // The search starts just before the losing end. previousEnd.base() is the entry right after the
  // previous end, or the history's first entry when there is none.
  const auto previousEnd =
      std::find_if(std::make_reverse_iterator(losingEnd), entries.rend(),
                   [](const HistoryEntry& entry) { return entry.Kind == HistoryKind::FiscalYearEnd; });
  std::int64_t funds = previousEnd != entries.rend() ? previousEnd->Funds : fundsAtStart;

  // The last fall below the upkeep; failing that, for a year that never stood at it, the last fall below zero.
  std::optional<LossCause> belowUpkeep;
  std::optional<LossCause> belowZero;
  for (auto next = previousEnd.base(); next != losingEnd; ++next) {
    const HistoryEntry& entry = *next;
    std::int64_t before = funds;
    if (entry.Kind == HistoryKind::Event || entry.Kind == HistoryKind::Action) {
      if (!entry.Moved) continue;
      // An event or action records its funds after the move, so the funds before it come from the
      // entry itself, not from the running total. Example: Funds 70 with Moved -80 gives before =
      // 150. With an upkeep of 100, that counts as a fall below the upkeep.
      before = static_cast<std::int64_t>(entry.Funds) - *entry.Moved;
    } else if (entry.Kind != HistoryKind::MonthEnd) {
      continue;  // a warning carries no funds
    }
    funds = entry.Funds;
    const bool fellBelowUpkeep = before >= upkeep && funds < upkeep;
    const bool fellBelowZero = before >= 0 && funds < 0;
    if (!fellBelowUpkeep && !fellBelowZero) continue;
    LossCause cause{LossCauseKind::MonthEnd, entry.Date.Month};
    if (entry.Kind == HistoryKind::Event) cause.What = EventCause(entry.Disaster);
    if (entry.Kind == HistoryKind::Action) cause.What = ActionCause(entry.Action);
    // Later falls overwrite earlier ones, so the last crossing in the year wins.
    if (fellBelowUpkeep) belowUpkeep = cause;
    if (fellBelowZero) belowZero = cause;
  }
  // A fall below the upkeep outranks a fall below zero, which in turn outranks ShortAllYear.
  return belowUpkeep ? *belowUpkeep : belowZero ? *belowZero : shortAllYear;
}

// The first entry that carries funds is undone to recover the starting funds. For a month end that
// means subtracting its result; for a fiscal-year end it means adding back its upkeep. Each sum is
// done in 64 bits before narrowing back to Money.
std::optional<Money> FundsHistoryStartedWith(const GameHistory& history) {
  for (const HistoryEntry& entry : history.Entries) {
    switch (entry.Kind) {
      case HistoryKind::MonthEnd: return static_cast<Money>(std::int64_t{entry.Funds} - entry.Result);
      case HistoryKind::FiscalYearEnd: return static_cast<Money>(std::int64_t{entry.Funds} + entry.Upkeep);
      case HistoryKind::Event:
      case HistoryKind::Action:
        if (entry.Moved) return static_cast<Money>(std::int64_t{entry.Funds} - *entry.Moved);
        break;
      case HistoryKind::Warning: break;
    }
  }
  return std::nullopt;
}

const char* LossCauseKey(LossCauseKind what) { return WordsOf(what).Key; }

// The comparison is exact and against the untranslated English key, so a translated key matches
// nothing.
std::optional<LossCauseKind> LossCauseOfKey(const std::string& key) {
  for (const CauseWords& words : Causes)
    if (key == words.Key) return words.What;
  return std::nullopt;
}

std::string LossCauseName(LossCauseKind what) { return Tr(WordsOf(what).Name); }

}  // namespace velmora
