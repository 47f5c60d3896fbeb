// Watches which window of the program is active and switches the main window's clock on or off.
#include "ui/shell/ClockGate.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "core/simulation/ClockMayRun.h"
#include "ui/simulation/EventWindow.h"
#include "ui/simulation/FinanceChartWindow.h"
#include "ui/simulation/GameLogWindow.h"

namespace velmora::ui {

ClockGate::ClockGate(QWidget& mainWindow, QTimer& clock, const velmora::GameSession& session, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), clock_(clock), session_(session) {
  setObjectName(QStringLiteral("ClockGate"));
  qApp->installEventFilter(this);
}

ClockGate::~ClockGate() { qApp->removeEventFilter(this); }

ActiveWindowKind ClockGate::classify(const QWidget* window, const QWidget* mainWindow) {
  if (window == nullptr) return ActiveWindowKind::OtherApplication;
  if (window == mainWindow) return ActiveWindowKind::MainWindow;
  if (qobject_cast<const QMessageBox*>(window) != nullptr) return ActiveWindowKind::Transient;
  switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen: return ActiveWindowKind::Transient;
    default: break;
  }
  // The log and the chart are read while the weeks pass, like the event window.
  if (qobject_cast<const EventWindow*>(window) != nullptr || qobject_cast<const GameLogWindow*>(window) != nullptr ||
      qobject_cast<const FinanceChartWindow*>(window) != nullptr)
    return ActiveWindowKind::EventWindow;
  return ActiveWindowKind::OtherWindow;
}

void ClockGate::windowActivated(QWidget* window) {
  const ActiveWindowKind kind = classify(window, &mainWindow_);
  const bool returning = window != nullptr && window == lastWindow_;
  if (CountsAsWindowChange(kind)) lastWindow_ = window;
  apply(ClockGateRule(kind, returning, velmora::ClockMayRun(session_)));
}

void ClockGate::apply(ClockChange change) {
  pace_.Apply(change);
  // Keep leaves the timer as it is, also when something else has started or stopped it.
  if (change != ClockChange::Keep) followPace();
}

void ClockGate::setPaused(bool paused) {
  pace_.SetPaused(paused);
  followPace();
}

void ClockGate::followPace() {
  if (pace_.ClockRuns())
    clock_.start();
  else
    clock_.stop();
}

bool ClockGate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) windowActivated(widget);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace velmora::ui
