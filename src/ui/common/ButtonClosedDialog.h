// A dialog that refuses every close request except its own buttons'.
#pragma once

#include <QDialog>

class QPushButton;
class QRect;

namespace velmora::ui {

// Escape, the window manager and reject() are all ignored until a button of the window calls Finish. The
// dialog is modal and has no close box.
class ButtonClosedDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ButtonClosedDialog(QWidget* parent = nullptr);

  void reject() override;

 protected:
  // The window's own way out: closes with result (QDialog::Accepted or QDialog::Rejected).
  void finish(int result);

  // A push button of the window; it never presses itself on Enter, so only a click finishes the window.
  QPushButton* addButton(const char* name, const QString& caption, const QRect& place);

  void closeEvent(QCloseEvent* event) override;

 private:
  bool finishing_ = false;
};

}  // namespace velmora::ui
