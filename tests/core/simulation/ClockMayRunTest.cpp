// Guards when the weekly clock may run: only while a game is running, and never once it has ended, also when a
// finished or lost game was loaded.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/simulation/ClockMayRun.h"

using namespace velmora;

TEST(ClockMayRunTest, OnlyARunningGameThatHasNotEnded) {
  const struct {
    const char* what;
    bool running;
    GameDate today;
    bool mayRun;
  } cases[] = {
      {"before any game", false, {1, 4, 1}, false},
      {"a new game", true, {1, 4, 1}, true},
      {"the last week of the calendar is still played", true, {100, 12, 4}, true},
      {"the calendar has finished", true, {101, 1, 1}, false},
      {"a lost game stands at its month end", true, {2, 3, 5}, false},
      {"a finished game before it runs", false, {101, 1, 1}, false},
  };
  for (const auto& c : cases) {
    velmora::testing::SessionFixture<> f;
    f.session.GameRunning = c.running;
    f.state.Building.Today = c.today;
    EXPECT_EQ(ClockMayRun(f.session), c.mayRun) << c.what;
  }
}
