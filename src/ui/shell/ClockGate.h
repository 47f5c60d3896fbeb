// Watches which window of the program is active and switches the main window's clock on or off.
#pragma once

#include <QObject>
#include <QPointer>

#include "core/simulation/ClockGateRule.h"
#include "core/simulation/ClockPace.h"

class QTimer;
class QWidget;

namespace velmora {
class GameSession;
}  // namespace velmora

namespace velmora::ui {

// Installed on the application, it sees every window activation of the program. Message boxes and popups are
// not window changes for the clock; switching to another program is not either.
class ClockGate : public QObject {
  Q_OBJECT

 public:
  // The session says whether a game is running that has not ended (the core's ClockMayRun).
  ClockGate(QWidget& mainWindow, QTimer& clock, const velmora::GameSession& session, QObject* parent = nullptr);
  ~ClockGate() override;

  static ActiveWindowKind classify(const QWidget* window, const QWidget* mainWindow);

  // Applies the rule to a window that has just become active (also called directly by tests, which cannot
  // rely on the window system to activate windows).
  void windowActivated(QWidget* window);

  // A new game or a load starts the clock, the end of a game stops it, as a window change would.
  void start() { apply(ClockChange::Start); }
  void stop() { apply(ClockChange::Stop); }

  // While paused the clock stays off whatever the windows do; resuming gives it back to the gate's last decision.
  void setPaused(bool paused);
  bool paused() const { return pace_.Paused(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply(ClockChange change);
  void followPace();

  QWidget& mainWindow_;
  QTimer& clock_;
  const velmora::GameSession& session_;
  // The window of ours that was active last; cleared when it is destroyed.
  QPointer<QWidget> lastWindow_;
  velmora::ClockPace pace_;
};

}  // namespace velmora::ui
