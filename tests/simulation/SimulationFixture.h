// A session over a fresh record with a listener that writes down every notification in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/GameSession.h"
#include "state/NewGame.h"

namespace velmora::testing {

class RecordingObserver : public GameObserver {
 public:
  void FundsChanged() override { Calls.push_back("funds"); }
  void DateChanged() override { Calls.push_back("date"); }
  void CompaniesChanged() override { Calls.push_back("companies"); }
  void ReportChanged(const std::string& text) override {
    Calls.push_back("report");
    Reports.push_back(text);
  }
  void EventMessage(const std::string& text) override {
    Calls.push_back("message");
    Messages.push_back(text);
  }
  void GameOver(GameEnd why) override {
    Calls.push_back("gameover");
    Ends.push_back(why);
  }

  void Clear() {
    Calls.clear();
    Reports.clear();
    Messages.clear();
    Ends.clear();
  }

  std::vector<std::string> Calls;
  std::vector<std::string> Reports;
  std::vector<std::string> Messages;
  std::vector<GameEnd> Ends;
};

// A new game ("ビル", company 1 "会社" without rooms) with an empty event calendar, so that only what a
// test schedules happens.
class SimulationFixture {
 public:
  explicit SimulationFixture(std::uint64_t seed = 1) : Random(seed), Session(State, Random, Observer) {
    SetUpNewGame(Session, "ビル", "会社");
    State.EventCalendar = EventCalendarTable{};
    Observer.Clear();
  }

  BuildingState& Building() { return State.Building; }
  Company& Entry(int index) { return State.Building.Companies[static_cast<std::size_t>(index)]; }
  std::uint8_t& CalendarAt(int year, int month, int week) {
    return State.EventCalendar[static_cast<std::size_t>(year)][static_cast<std::size_t>(month)]
                              [static_cast<std::size_t>(week)];
  }

  GameState State;
  RandomSource Random;
  RecordingObserver Observer;
  GameSession Session;
};

// Splits a label text at its carriage returns.
inline std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(line);
  return lines;
}

}  // namespace velmora::testing
