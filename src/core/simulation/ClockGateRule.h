// When a change of the active window starts or stops the weekly clock.
#pragma once

namespace velmora {

// What kind of window has just become the active one.
enum class ActiveWindowKind {
  OtherApplication,  // no window of ours is active: the player switched to another program
  Transient,         // a message box or a popup: not a change of window as far as the clock is concerned
  MainWindow,        // the main window (its child windows live inside it)
  EventWindow,       // the event message window, which keeps the weeks going while it is read
  OtherWindow        // any other window of ours: a dialog that has the player's attention
};

enum class ClockChange { Keep, Start, Stop };

// returning: the window is the one of ours that was active last, so the player comes back to it from another
// program or from a message box, and nothing has changed within the game.
// clockMayRun: a game is running and has not ended.
ClockChange ClockGateRule(ActiveWindowKind kind, bool returning, bool clockMayRun);

// Whether the window counts as the last active window of ours from now on: message boxes, popups and other
// programs do not.
bool CountsAsWindowChange(ActiveWindowKind kind);

}  // namespace velmora
