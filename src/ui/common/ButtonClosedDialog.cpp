// A dialog that refuses every close request except its own buttons'.
#include "ui/common/ButtonClosedDialog.h"

#include <QCloseEvent>

namespace velmora::ui {

ButtonClosedDialog::ButtonClosedDialog(QWidget* parent) : QDialog(parent) {
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void ButtonClosedDialog::reject() {
  if (finishing_) {
    QDialog::reject();
    return;
  }
  closeRefused();
}

void ButtonClosedDialog::finish(int result) {
  finishing_ = true;
  done(result);
}

void ButtonClosedDialog::closeEvent(QCloseEvent* event) {
  if (finishing_) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
  closeRefused();
}

}  // namespace velmora::ui
