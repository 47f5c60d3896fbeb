// What has happened in the game so far, for the log and the finance chart: the events, the player's actions,
// the warnings, the month ends and the fiscal-year ends, each with its game date. It lives beside the record,
// not in it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

enum class HistoryKind : std::uint8_t {
  Event,          // a message of the event window
  MonthEnd,       // a month settled: its net result and the funds after it
  FiscalYearEnd,  // the annual upkeep charged at the end of March, and the funds after it
  Warning,        // the funds went negative at a month end, or the coming fiscal-year end's outlook is negative
  Action          // something the player did: a construction, a company placed or opened, a consultation, ...
};

// Which disaster an event was, so that what reads the history (the chart, a study of lost games) knows it
// whatever language the event was told in.
enum class DisasterKind : std::uint8_t { None, Earthquake, Fire, BankFailure, TradingLoss };

// What the player did, for the same reason. Other: an action of a history kept before actions were told apart
// whose text reads as none of these.
enum class ActionKind : std::uint8_t {
  Construction,  // a construction started
  Placement,     // a company placed on standby
  Opening,       // a company placed and opened, its opening cost paid
  Consultation,
  Closing,    // a company closed
  Reopening,  // a closed company opened again
  LevelUp,    // the building's level raised
  BankLoan,   // a bank loan taken (only under a rule set whose bank lends)
  Other
};

struct HistoryEntry {
  HistoryKind Kind = HistoryKind::Event;
  GameDate Date;     // the week of an event; week 5 for what happens at a month end
  std::string Text;  // events, warnings and actions
  Money Result = 0;  // month ends
  Money Upkeep = 0;  // fiscal-year ends
  Money Funds = 0;   // month ends, fiscal-year ends, and the events and actions that carry Moved: the funds after
  // Events and actions: the money they moved, negative when it was paid out. Events kept before the history
  // held money have neither this nor the funds.
  std::optional<Money> Moved;
  DisasterKind Disaster = DisasterKind::None;  // events
  ActionKind Action = ActionKind::Other;       // actions

  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

struct GameHistory {
  std::vector<HistoryEntry> Entries;  // oldest first
  // Changes whenever the history is replaced (a new game, a load), so a window showing it knows to start over
  // rather than add what is new.
  std::uint32_t Era = 0;
};

// Tells the player through the event window; the history is left to the caller.
void ShowEventMessage(GameSession& session, const std::string& text);

// Tells the player through the event window and keeps the message in the history with the money the event moved
// (the funds now less fundsBefore), the funds now and which disaster it was, if any.
void RecordEvent(GameSession& session, DisasterKind disaster, const std::string& text, Money fundsBefore);

// Keeps something the player did in the history with what kind of action it was, the money it moved (negative
// when paid) and the funds now.
void RecordAction(GameSession& session, ActionKind action, const std::string& text, Money moved);

// Keeps a month end or a fiscal-year end in the history (dated today) and tells the windows.
void RecordMonthEnd(GameSession& session, Money result, Money funds);
void RecordFiscalYearEnd(GameSession& session, Money upkeep, Money funds);

// Shows a warning in the event window, keeps it in the history and asks for the player's attention.
void RecordWarning(GameSession& session, const std::string& text);

// A new game's empty history, or the one read beside a loaded save.
void ReplaceHistory(GameSession& session, GameHistory history);

// The history a loaded save starts with when its own could not be found (missing, damaged, or another game's): one
// warning saying so, on the save's week, so that the log does not look as if nothing had happened before it.
GameHistory HistoryNotFound(const GameDate& savedOn);

// "3年目 2月 2週", or "3年目 2月 月末" for week 5 (a month end).
std::string GameDateText(const GameDate& date);

// The line of the log: "3年目 2月 月末  決算 -120万円  資金 4500万円".
std::string HistoryLine(const HistoryEntry& entry);

}  // namespace velmora
