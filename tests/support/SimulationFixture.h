// A new game with an empty event calendar and a cleared listener, so that only what a test schedules happens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SessionFixture.h"

namespace velmora::testing {

// "ビル", company 1 "会社" without rooms.
class SimulationFixture : public SessionFixture<> {
 public:
  explicit SimulationFixture(std::uint64_t seed = 1) : SessionFixture(seed) {
    state.EventCalendar = EventCalendarTable{};
    observer.Clear();
  }

  BuildingState& Building() { return state.Building; }
  EventCode& CalendarAt(int year, int month, int week) { return state.EventCalendar.At(year, month, week); }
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
