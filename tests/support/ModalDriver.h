// Answers and drives the modal windows a test's click opens, so the click's own event loop can return.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtTest>

// While it lives, it polls the active modal window:
// - a message box is answered with the first of `answers` it offers (or as `choose` decides; otherwise its
//   first button), and its text, title, icon and buttons are recorded;
// - any other dialog goes to the next scripted step when it is of that step's class (Then), else to
//   onDialog; left unhandled it is rejected, so a test never hangs on a window it did not expect.
// Dialogs are acted on from a single-shot of their own: Qt does not fire a timer again while its slot runs,
// and an action may open further dialogs that this driver must answer.
class ModalDriver : public QObject {
 public:
  explicit ModalDriver(std::initializer_list<QMessageBox::StandardButton> answers = {QMessageBox::Ok})
      : answers_(answers) {
    connect(&poll_, &QTimer::timeout, this, &ModalDriver::Poll);
    poll_.start(5);
  }
  explicit ModalDriver(QMessageBox::StandardButton answer) : ModalDriver({answer}) {}

  // Adds a step: acts on the next dialog of class T (or deriving from it), steps taken in order.
  template <typename T>
  void Then(std::function<void(T&)> action) {
    steps_.push_back({T::staticMetaObject.className(),
                      [action = std::move(action)](QDialog& dialog) { action(static_cast<T&>(dialog)); }});
  }

  bool Finished() const { return steps_.empty() && !busy_; }
  // The class the next step waits for, for a failure message.
  QString Waiting() const { return steps_.empty() ? QString() : QString::fromLatin1(steps_.front().className); }

  std::function<void(QDialog&)> onDialog;
  // Picks the answer box by box instead of `answers`; NoButton leaves the box open for now.
  std::function<QMessageBox::StandardButton(const QMessageBox&)> choose;
  QStringList texts;
  QStringList titles;
  QList<QMessageBox::Icon> icons;
  QList<QList<QMessageBox::StandardButton>> buttons;

 private:
  struct Step {
    const char* className;
    std::function<void(QDialog&)> action;
  };

  QAbstractButton* AnswerOf(const QMessageBox& box) const {
    if (choose) {
      const QMessageBox::StandardButton answer = choose(box);
      if (answer == QMessageBox::NoButton) return nullptr;
      if (QAbstractButton* button = box.button(answer)) return button;
      return box.buttons().value(0);
    }
    for (QMessageBox::StandardButton answer : answers_)
      if (QAbstractButton* button = box.button(answer)) return button;
    return box.buttons().value(0);
  }

  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == handled_) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* chosen = AnswerOf(*box);
      if (chosen == nullptr) return;  // not yet: asked again at the next poll
      handled_ = modal;
      texts << box->text();
      titles << box->windowTitle();
      icons << box->icon();
      QList<QMessageBox::StandardButton> offered;
      for (QAbstractButton* button : box->buttons()) offered << box->standardButton(button);
      buttons << offered;
      chosen->click();
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog == nullptr) return;
    handled_ = modal;
    std::function<void(QDialog&)> action;
    if (!steps_.empty() && dialog->inherits(steps_.front().className)) {
      action = std::move(steps_.front().action);
      steps_.pop_front();
      busy_ = true;
    } else if (onDialog) {
      action = onDialog;
    } else {
      action = [](QDialog& unexpected) { unexpected.done(QDialog::Rejected); };
    }
    QTimer::singleShot(0, dialog, [this, dialog, action = std::move(action)] {
      busy_ = false;
      action(*dialog);
    });
  }

  QList<QMessageBox::StandardButton> answers_;
  QTimer poll_;
  QPointer<QWidget> handled_;
  std::deque<Step> steps_;
  bool busy_ = false;
};

// The text of the message box a click on target brings up (empty if none), answered with OK or Yes. Other
// dialogs are left as they are: the window under test may itself be modal.
inline QString MessageAfterClicking(QWidget* target) {
  ModalDriver driver({QMessageBox::Ok, QMessageBox::Yes});
  driver.onDialog = [](QDialog&) {};
  QTest::mouseClick(target, Qt::LeftButton);
  return driver.texts.value(0);
}
