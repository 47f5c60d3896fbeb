// How the core tells the windows that something they show has changed.
#pragma once

#include <string>

namespace velmora {

// Why a game has ended.
enum class GameEnd {
  FundsNegative,    // negative funds at a fiscal-year end: the game is lost
  CalendarFinished  // December of year 100 has been settled: there is no year 101
};

// The core calls these after it has changed the record; a window re-reads what it shows. Every method
// does nothing by default, so a listener overrides only what it needs.
class GameObserver {
 public:
  virtual ~GameObserver() = default;

  virtual void FundsChanged() {}
  virtual void DateChanged() {}
  // Company data changed: the company list is rebuilt (and with it the building summary).
  virtual void CompaniesChanged() {}
  // The report label shows this text (the month report followed by the year report).
  virtual void ReportChanged(const std::string& /*text*/) {}
  // A message for the event window.
  virtual void EventMessage(const std::string& /*text*/) {}
  // A month end left the funds negative, or the coming fiscal-year end's outlook is negative: a warning for the
  // event window, apart from the event messages so that a run's record of events stays what the calendar made it.
  virtual void Warning(const std::string& /*text*/) {}
  // Something the player should read before the clock goes on (a disaster, a warning): the windows may pause
  // the game. Sent after the message itself.
  virtual void AttentionNeeded() {}
  // The history (GameHistory) has grown or has been replaced.
  virtual void HistoryChanged() {}
  virtual void GameOver(GameEnd /*why*/) {}
};

}  // namespace velmora
