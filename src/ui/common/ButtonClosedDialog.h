// A dialog that refuses every close request except its own buttons'.
#pragma once

#include <QDialog>

namespace velmora::ui {

// Escape, the window manager and reject() do not close it until a button of the window calls finish: they call
// closeRefused instead, where a window with a way out takes it. The dialog is modal and has no close box.
class ButtonClosedDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ButtonClosedDialog(QWidget* parent = nullptr);

  void reject() override;

 protected:
  // The window's own way out: closes with result (QDialog::Accepted or QDialog::Rejected).
  void finish(int result);

  // Escape or a close request of the window manager, refused; by default nothing happens.
  virtual void closeRefused() {}

  void closeEvent(QCloseEvent* event) override;

 private:
  bool finishing_ = false;
};

}  // namespace velmora::ui
