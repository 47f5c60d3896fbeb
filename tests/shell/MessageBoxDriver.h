// Answers the modal windows that a test's action opens, so the action's own event loop can return.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// While it lives, every message box that opens is answered with the given button (or as choose decides) and its text, title and icon
// are recorded. A modal dialog that is not a message box goes to onDialog; left unhandled it is rejected, so a
// test never hangs on a window it did not expect.
class MessageBoxDriver : public QObject {
 public:
  explicit MessageBoxDriver(QMessageBox::StandardButton answer) : answer_(answer) {
    connect(&poll_, &QTimer::timeout, this, &MessageBoxDriver::Poll);
    poll_.start(5);
  }

  std::function<void(QDialog&)> onDialog;
  // Picks the answer box by box instead of the fixed one; NoButton leaves the box open for now.
  std::function<QMessageBox::StandardButton(const QMessageBox&)> choose;
  QStringList texts;
  QStringList titles;
  QList<QMessageBox::Icon> icons;
  QList<QList<QMessageBox::StandardButton>> buttons;

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == handled_) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      const QMessageBox::StandardButton answer = choose ? choose(*box) : answer_;
      if (answer == QMessageBox::NoButton) return;  // not yet: asked again at the next poll
      handled_ = modal;
      texts << box->text();
      titles << box->windowTitle();
      icons << box->icon();
      QList<QMessageBox::StandardButton> offered;
      for (QAbstractButton* button : box->buttons()) offered << box->standardButton(button);
      buttons << offered;
      QAbstractButton* chosen = box->button(answer);
      if (chosen == nullptr) chosen = box->buttons().value(0);
      chosen->click();
      return;
    }
    // The dialog is handled outside this slot: Qt does not fire a timer again while its slot runs, and the
    // dialog's buttons may open message boxes of their own.
    handled_ = modal;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      QTimer::singleShot(0, dialog, [this, dialog] {
        if (onDialog)
          onDialog(*dialog);
        else
          dialog->done(QDialog::Rejected);
      });
    }
  }

  QMessageBox::StandardButton answer_;
  QTimer poll_;
  QPointer<QWidget> handled_;
};
