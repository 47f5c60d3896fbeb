// The player's pace over the weekly clock: the speed of the weeks and a pause that holds them.
#include "core/simulation/ClockPace.h"

#include "core/language/Translation.h"

namespace velmora {

namespace {

// How long a week lasts at each speed, in milliseconds.
constexpr int StandardWeekInterval = 3000;
constexpr int FastWeekInterval = 1000;
constexpr int VeryFastWeekInterval = 250;

}  // namespace

int WeekInterval(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return FastWeekInterval;
    case GameSpeed::VeryFast: return VeryFastWeekInterval;
    case GameSpeed::Standard: break;
  }
  return StandardWeekInterval;
}

std::string SpeedName(GameSpeed speed) {
  switch (speed) {
    case GameSpeed::Fast: return Tr("速い");
    case GameSpeed::VeryFast: return Tr("とても速い");
    case GameSpeed::Standard: break;
  }
  return Tr("標準");
}

void ClockPace::Apply(ClockChange change) {
  if (change == ClockChange::Start) gateWantsRunning_ = true;
  if (change == ClockChange::Stop) gateWantsRunning_ = false;
}

}  // namespace velmora
