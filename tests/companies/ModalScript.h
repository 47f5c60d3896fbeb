// Plays a list of steps on the modal dialogs a click opens, one after another, even when they nest.
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

// Each step waits until the active modal dialog has the given object name, then acts on it. The action runs
// from its own single-shot so a dialog it opens can run its event loop while the script keeps polling.
class ModalScript {
 public:
  using Action = std::function<void(QWidget*)>;

  void Then(const QString& dialog, Action action) { steps_.push_back({dialog, std::move(action)}); }

  // Starts polling; the caller then makes the click that opens the first dialog.
  void Start() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  bool Finished() const { return steps_.empty() && !busy_; }
  QString Waiting() const { return steps_.empty() ? QString() : steps_.front().dialog; }

 private:
  struct Step {
    QString dialog;
    Action action;
  };

  void Poll() {
    if (busy_ || steps_.empty()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal->objectName() != steps_.front().dialog) return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    busy_ = true;
    QTimer::singleShot(0, modal, [this, modal, action = std::move(step.action)] {
      busy_ = false;
      action(modal);
    });
  }

  std::deque<Step> steps_;
  QTimer timer_;
  bool busy_ = false;
};
