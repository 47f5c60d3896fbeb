// Guards the player's pace: the interval of each speed, and a pause that holds the clock through the gate's
// decisions and gives it back to the last one.
#include <gtest/gtest.h>

#include "core/simulation/ClockPace.h"

using namespace velmora;

TEST(ClockPaceTest, EachSpeedHasItsInterval) {
  const struct {
    GameSpeed speed;
    int interval;
    const char* name;
  } cases[] = {
      {GameSpeed::Standard, 3000, "標準"}, {GameSpeed::Fast, 1000, "速い"}, {GameSpeed::VeryFast, 250, "とても速い"}};
  for (const auto& c : cases) {
    EXPECT_EQ(WeekInterval(c.speed), c.interval) << c.name;
    EXPECT_EQ(SpeedName(c.speed), c.name);
  }
}

TEST(ClockPaceTest, PauseHoldsTheClockWhateverTheGateDecides) {
  ClockPace pace;
  pace.Apply(ClockChange::Start);
  ASSERT_TRUE(pace.ClockRuns());

  pace.SetPaused(true);
  EXPECT_FALSE(pace.ClockRuns());
  pace.Apply(ClockChange::Stop);   // a dialog takes the focus
  pace.Apply(ClockChange::Start);  // back to the main window
  EXPECT_FALSE(pace.ClockRuns());

  pace.SetPaused(false);
  EXPECT_TRUE(pace.ClockRuns());
}

TEST(ClockPaceTest, ResumingGivesTheClockBackToTheGatesLastDecision) {
  ClockPace pace;
  pace.Apply(ClockChange::Start);
  pace.SetPaused(true);
  pace.Apply(ClockChange::Stop);  // a dialog has the focus when the pause ends
  pace.Apply(ClockChange::Keep);  // a message box changes nothing
  pace.SetPaused(false);
  EXPECT_FALSE(pace.ClockRuns());
  pace.Apply(ClockChange::Start);
  EXPECT_TRUE(pace.ClockRuns());
}

TEST(ClockPaceTest, NothingRunsBeforeTheGateStartsIt) {
  ClockPace pace;
  EXPECT_FALSE(pace.ClockRuns());
  pace.SetPaused(true);
  pace.SetPaused(false);
  EXPECT_FALSE(pace.ClockRuns());
}
