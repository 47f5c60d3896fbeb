// What has happened in the game so far, for the log and the finance chart.
#include "core/state/GameHistory.h"

#include <utility>

#include "core/language/Translation.h"
#include "core/state/GameSession.h"
#include "core/state/MoneyText.h"
#include "core/state/MonthName.h"
#include "core/state/Rounding.h"

namespace velmora {

namespace {

// Dated today: the week of an event, or week 5 while a month end is settled.
HistoryEntry MakeEntry(const GameSession& session, HistoryKind kind, const std::string& text, Money result,
                       Money upkeep, Money funds) {
  // Moved stays empty, Disaster None and Action Other here; the callers that need them set them on
  // the returned entry.
  HistoryEntry entry;
  entry.Kind = kind;
  entry.Date = session.State.Building.Today;
  entry.Text = text;
  entry.Result = result;
  entry.Upkeep = upkeep;
  entry.Funds = funds;
  return entry;
}

// Appending keeps Entries oldest first, and HistoryChanged follows every append, so a window can
// add just the newest entry.
void Add(GameSession& session, HistoryEntry entry) {
  session.History.Entries.push_back(std::move(entry));
  session.Observer.HistoryChanged();
}

// A result shows its sign either way, the way the report shows a month's change.
std::string SignedMoney(Money amount) { return (amount > 0 ? "+" : "") + MoneyText(amount); }

}  // namespace

std::string GameDateText(const GameDate& date) {
  const std::string year = std::to_string(date.Year);
  const std::string month = MonthName(date.Month);
  // Only week 5 (MonthEndWeek) passes this test, so year 3, month 2, week 5 reads "3年目 2月 月末".
  if (date.Week > WeeksPerMonth) return Tr("{year}年目 {month} 月末", {{"year", year}, {"month", month}});
  return Tr("{year}年目 {month} {week}週", {{"year", year}, {"month", month}, {"week", std::to_string(date.Week)}});
}

void ShowEventMessage(GameSession& session, const std::string& text) { session.Observer.EventMessage(text); }

void RecordEvent(GameSession& session, DisasterKind disaster, const std::string& text, Money fundsBefore) {
  session.Observer.EventMessage(text);
  // Read after the event has already changed the funds, so the caller must take fundsBefore before
  // paying or receiving.
  const Money funds = session.State.Building.Funds;
  HistoryEntry entry = MakeEntry(session, HistoryKind::Event, text, 0, 0, funds);
  // The difference is taken in 64 bits because two 32-bit amounts can differ by more than int32
  // holds. For example, 500 before and 380 after gives -120.
  entry.Moved = ClampToInt32(static_cast<std::int64_t>(funds) - static_cast<std::int64_t>(fundsBefore));
  entry.Disaster = disaster;
  Add(session, std::move(entry));
}

void RecordAction(GameSession& session, ActionKind action, const std::string& text, Money moved) {
  // The funds are read now, so the entry shows the funds after the action only if the caller
  // records it after the money has moved.
  HistoryEntry entry = MakeEntry(session, HistoryKind::Action, text, 0, 0, session.State.Building.Funds);
  entry.Moved = moved;
  entry.Action = action;
  Add(session, std::move(entry));
}

void RecordMonthEnd(GameSession& session, Money result, Money funds) {
  Add(session, MakeEntry(session, HistoryKind::MonthEnd, {}, result, 0, funds));
}

void RecordFiscalYearEnd(GameSession& session, Money upkeep, Money funds) {
  Add(session, MakeEntry(session, HistoryKind::FiscalYearEnd, {}, 0, upkeep, funds));
}

void RecordWarning(GameSession& session, const std::string& text) {
  session.Observer.Warning(text);
  // A warning carries no money, so its Funds stays 0. The Warning call comes before
  // AttentionNeeded because attention is asked for after the message.
  Add(session, MakeEntry(session, HistoryKind::Warning, text, 0, 0, 0));
  session.Observer.AttentionNeeded();
}

GameHistory HistoryNotFound(const GameDate& savedOn) {
  HistoryEntry entry;
  entry.Kind = HistoryKind::Warning;
  entry.Date = savedOn;
  entry.Text = Tr("このセーブより前の記録は見つかりませんでした");
  GameHistory history;
  history.Entries.push_back(std::move(entry));
  return history;
}

void ReplaceHistory(GameSession& session, GameHistory history) {
  // Whatever Era the given history carries is replaced by the current one plus one, so every
  // replacement changes it.
  history.Era = session.History.Era;
  ++history.Era;
  session.History = std::move(history);
  session.Observer.HistoryChanged();
}

std::string HistoryLine(const HistoryEntry& entry) {
  const std::string date = GameDateText(entry.Date) + "  ";
  // Event and Action break out of the switch so both share the money line below.
  switch (entry.Kind) {
    case HistoryKind::MonthEnd:
      return date + Tr("決算 {result}  資金 {funds}",
                       {{"result", SignedMoney(entry.Result)}, {"funds", MoneyText(entry.Funds)}});
    case HistoryKind::FiscalYearEnd:
      return date + Tr("年度末 年間維持費 {upkeep}  資金 {funds}",
                       {{"upkeep", MoneyText(entry.Upkeep)}, {"funds", MoneyText(entry.Funds)}});
    case HistoryKind::Warning: return date + Tr("警告 {text}", {{"text", entry.Text}});
    case HistoryKind::Event:
    case HistoryKind::Action: break;
  }
  // Entries without Moved, such as events kept before the history held money, show their text
  // alone.
  if (!entry.Moved) return date + entry.Text;
  return date + entry.Text + "  " +
         Tr("{moved}  資金 {funds}", {{"moved", SignedMoney(*entry.Moved)}, {"funds", MoneyText(entry.Funds)}});
}

}  // namespace velmora
