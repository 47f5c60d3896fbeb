// The player's pace over the weekly clock: the speed of the weeks and a pause that holds them.
#pragma once

#include <string>

#include "core/simulation/ClockGateRule.h"

namespace velmora {

enum class GameSpeed { Standard, Fast, VeryFast };

// Milliseconds of play per week: 3000, 1000 or 250. Every start of the program plays at Standard.
int WeekInterval(GameSpeed speed);

// "標準", "速い", "とても速い".
std::string SpeedName(GameSpeed speed);

// The clock gate decides from the active window whether the weeks may pass; the pause holds them whatever the
// gate decides, and resuming gives the clock back to what the gate last decided.
class ClockPace {
 public:
  // A decision of the gate (Keep leaves its last one standing).
  void Apply(ClockChange change);
  void SetPaused(bool paused) { paused_ = paused; }

  bool Paused() const { return paused_; }
  bool GateWantsRunning() const { return gateWantsRunning_; }
  bool ClockRuns() const { return gateWantsRunning_ && !paused_; }

 private:
  bool gateWantsRunning_ = false;
  bool paused_ = false;
};

}  // namespace velmora
