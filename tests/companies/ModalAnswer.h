// Answers the next modal dialog the code under test opens, and remembers what it said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Arms a check that runs while the modal dialog's own event loop spins: it presses `button` on the first
// message box that appears and keeps its text and icon. Give up after a few seconds so a test that
// expected a box and got none fails instead of hanging.
class ModalAnswer {
 public:
  explicit ModalAnswer(QMessageBox::StandardButton button) : button_(button) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (++polls_ > 300) timer_.stop();
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      timer_.stop();
      text_ = box->text();
      icon_ = box->icon();
      buttons_ = box->standardButtons();
      box->button(button_)->click();
      answered_ = true;
    });
    timer_.start();
  }

  bool answered() const { return answered_; }
  QString text() const { return text_; }
  QMessageBox::Icon icon() const { return icon_; }
  QMessageBox::StandardButtons buttons() const { return buttons_; }

 private:
  QMessageBox::StandardButton button_;
  QTimer timer_;
  int polls_ = 0;
  bool answered_ = false;
  QString text_;
  QMessageBox::Icon icon_ = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons_;
};
