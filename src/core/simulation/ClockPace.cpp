// The player's pace over the weekly clock: the speed of the weeks and a pause that holds them.
#include "core/simulation/ClockPace.h"

namespace velmora {

int WeekInterval(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return 1000;
    case GameSpeed::VeryFast: return 250;
    case GameSpeed::Standard: break;
  }
  return 3000;
}

std::string SpeedName(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return "速い";
    case GameSpeed::VeryFast: return "とても速い";
    case GameSpeed::Standard: break;
  }
  return "標準";
}

void ClockPace::Apply(ClockChange change) {
  if (change == ClockChange::Start) gateWantsRunning_ = true;
  if (change == ClockChange::Stop) gateWantsRunning_ = false;
}

}  // namespace velmora
