// Watches which window of the program is active and switches the main window's clock on or off.
#include "ui/shell/ClockGate.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "ui/simulation/EventWindow.h"

ClockGate::ClockGate(QWidget& mainWindow, QTimer& clock, std::function<bool()> clockMayRun, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), clock_(clock), clockMayRun_(std::move(clockMayRun)) {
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
    case Qt::SplashScreen:
      return ActiveWindowKind::Transient;
    default:
      break;
  }
  if (qobject_cast<const EventWindow*>(window) != nullptr) return ActiveWindowKind::EventWindow;
  return ActiveWindowKind::OtherWindow;
}

void ClockGate::windowActivated(QWidget* window) {
  const ActiveWindowKind kind = classify(window, &mainWindow_);
  const bool returning = window != nullptr && window == lastWindow_;
  if (CountsAsWindowChange(kind)) lastWindow_ = window;
  switch (ClockGateRule(kind, returning, clockMayRun_())) {
    case ClockChange::Start:
      clock_.start();
      break;
    case ClockChange::Stop:
      clock_.stop();
      break;
    case ClockChange::Keep:
      break;
  }
}

bool ClockGate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->isWindow()) windowActivated(widget);
  }
  return QObject::eventFilter(watched, event);
}
