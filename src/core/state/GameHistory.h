// What has happened in the game so far, for the log and the finance chart: the event messages, the month ends
// and the fiscal-year ends, each with its game date. It lives beside the record, not in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

enum class HistoryKind : std::uint8_t {
  Event,          // a message of the event window
  MonthEnd,       // a month settled: its net result and the funds after it
  FiscalYearEnd,  // the annual upkeep charged at the end of March, and the funds after it
  Warning         // the funds will not cover the coming annual upkeep
};

struct HistoryEntry {
  HistoryKind Kind = HistoryKind::Event;
  GameDate Date;     // the week of an event; week 5 for what happens at a month end
  std::string Text;  // events and warnings
  Money Result = 0;  // month ends
  Money Upkeep = 0;  // fiscal-year ends
  Money Funds = 0;   // month ends and fiscal-year ends

  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

struct GameHistory {
  std::vector<HistoryEntry> Entries;  // oldest first
  // Changes whenever the history is replaced (a new game, a load), so a window showing it knows to start over
  // rather than add what is new.
  std::uint32_t Era = 0;
};

// Tells the player through the event window and keeps the message in the history.
void ShowEventMessage(GameSession& session, const std::string& text);

// Keeps a month end, a fiscal-year end or a warning in the history (dated today) and tells the windows.
void RecordMonthEnd(GameSession& session, Money result, Money funds);
void RecordFiscalYearEnd(GameSession& session, Money upkeep, Money funds);
void RecordWarning(GameSession& session, const std::string& text);

// A new game's empty history, or the one read beside a loaded save.
void ReplaceHistory(GameSession& session, GameHistory history);

// The line of the log: "3年目 2月 月末  決算 -120万円  資金 4500万円".
std::string HistoryLine(const HistoryEntry& entry);

}  // namespace velmora
