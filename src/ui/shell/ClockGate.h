// Watches which window of the program is active and switches the main window's clock on or off.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "core/simulation/ClockGateRule.h"

class QTimer;
class QWidget;

// Installed on the application, it sees every window activation of the program. Message boxes and popups are
// not window changes for the clock; switching to another program is not either.
class ClockGate : public QObject {
  Q_OBJECT

 public:
  // clockMayRun answers whether a game is running that has not ended.
  ClockGate(QWidget& mainWindow, QTimer& clock, std::function<bool()> clockMayRun, QObject* parent = nullptr);
  ~ClockGate() override;

  static ActiveWindowKind classify(const QWidget* window, const QWidget* mainWindow);

  // Applies the rule to a window that has just become active (also called directly by tests, which cannot
  // rely on the window system to activate windows).
  void windowActivated(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& mainWindow_;
  QTimer& clock_;
  std::function<bool()> clockMayRun_;
  // The window of ours that was active last; cleared when it is destroyed.
  QPointer<QWidget> lastWindow_;
};
