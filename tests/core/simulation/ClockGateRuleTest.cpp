// Guards when a change of the active window starts or stops the weekly clock: the weeks stop while another
// window of the game has the player's attention, and message boxes and other programs change nothing.
#include <gtest/gtest.h>

#include "core/simulation/ClockGateRule.h"

using namespace velmora;

TEST(ClockGateRule, FollowsTheActiveWindow) {
  using Kind = ActiveWindowKind;
  const struct {
    const char* what;
    Kind kind;
    bool returning;
    bool clockMayRun;
    ClockChange change;
  } cases[] = {
      {"a dialog takes the focus", Kind::OtherWindow, false, true, ClockChange::Stop},
      {"back to the main window", Kind::MainWindow, false, true, ClockChange::Start},
      {"the event window", Kind::EventWindow, false, true, ClockChange::Start},
      {"a message box", Kind::Transient, false, true, ClockChange::Keep},
      {"another program", Kind::OtherApplication, false, true, ClockChange::Keep},
      {"back to the main window from elsewhere", Kind::MainWindow, true, true, ClockChange::Keep},
      {"back to a dialog from elsewhere", Kind::OtherWindow, true, true, ClockChange::Keep},
      {"no game: a dialog", Kind::OtherWindow, false, false, ClockChange::Keep},
      {"no game: the main window", Kind::MainWindow, false, false, ClockChange::Keep},
      {"no game: the event window", Kind::EventWindow, false, false, ClockChange::Keep},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClockGateRule(c.kind, c.returning, c.clockMayRun), c.change) << c.what;
    EXPECT_EQ(CountsAsWindowChange(c.kind), c.kind != Kind::Transient && c.kind != Kind::OtherApplication) << c.what;
  }
}
