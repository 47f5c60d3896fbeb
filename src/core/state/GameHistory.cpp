// What has happened in the game so far, for the log and the finance chart.
#include "core/state/GameHistory.h"

#include <utility>

#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

// Dated today: the week of an event, or week 5 while a month end is settled.
void Add(GameSession& session, HistoryKind kind, const std::string& text, Money result, Money upkeep, Money funds,
         std::optional<Money> moved = std::nullopt) {
  HistoryEntry entry;
  entry.Kind = kind;
  entry.Date = session.State.Building.Today;
  entry.Text = text;
  entry.Result = result;
  entry.Upkeep = upkeep;
  entry.Funds = funds;
  entry.Moved = moved;
  session.History.Entries.push_back(std::move(entry));
  session.Observer.HistoryChanged();
}

// A result shows its sign either way, the way the report shows a month's change.
std::string SignedMoney(Money amount) { return (amount > 0 ? "+" : "") + MoneyText(amount); }

}  // namespace

std::string GameDateText(const GameDate& date) {
  const std::string week = date.Week > WeeksPerMonth ? "月末" : std::to_string(date.Week) + "週";
  return std::to_string(date.Year) + "年目 " + std::to_string(date.Month) + "月 " + week;
}

void ShowEventMessage(GameSession& session, const std::string& text) { session.Observer.EventMessage(text); }

void RecordEvent(GameSession& session, const std::string& text, Money fundsBefore) {
  session.Observer.EventMessage(text);
  const Money funds = session.State.Building.Funds;
  Add(session, HistoryKind::Event, text, 0, 0, funds,
      ClampToInt32(static_cast<std::int64_t>(funds) - static_cast<std::int64_t>(fundsBefore)));
}

void RecordAction(GameSession& session, const std::string& text, Money moved) {
  Add(session, HistoryKind::Action, text, 0, 0, session.State.Building.Funds, moved);
}

void RecordMonthEnd(GameSession& session, Money result, Money funds) {
  Add(session, HistoryKind::MonthEnd, {}, result, 0, funds);
}

void RecordFiscalYearEnd(GameSession& session, Money upkeep, Money funds) {
  Add(session, HistoryKind::FiscalYearEnd, {}, 0, upkeep, funds);
}

void RecordWarning(GameSession& session, const std::string& text) {
  session.Observer.Warning(text);
  Add(session, HistoryKind::Warning, text, 0, 0, 0);
  session.Observer.AttentionNeeded();
}

void ReplaceHistory(GameSession& session, GameHistory history) {
  history.Era = session.History.Era + 1;
  session.History = std::move(history);
  session.Observer.HistoryChanged();
}

std::string HistoryLine(const HistoryEntry& entry) {
  const std::string date = GameDateText(entry.Date) + "  ";
  switch (entry.Kind) {
    case HistoryKind::MonthEnd: return date + "決算 " + SignedMoney(entry.Result) + "  資金 " + MoneyText(entry.Funds);
    case HistoryKind::FiscalYearEnd:
      return date + "年度末 年間維持費 " + MoneyText(entry.Upkeep) + "  資金 " + MoneyText(entry.Funds);
    case HistoryKind::Warning: return date + "警告 " + entry.Text;
    case HistoryKind::Event:
    case HistoryKind::Action: break;
  }
  if (!entry.Moved) return date + entry.Text;
  return date + entry.Text + "  " + SignedMoney(*entry.Moved) + "  資金 " + MoneyText(entry.Funds);
}

}  // namespace velmora
