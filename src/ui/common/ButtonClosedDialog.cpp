// A dialog that refuses every close request except its own buttons'.
#include "ui/common/ButtonClosedDialog.h"

#include <QCloseEvent>
#include <QPushButton>

#include "ui/common/NamedButton.h"

namespace velmora::ui {

ButtonClosedDialog::ButtonClosedDialog(QWidget* parent) : QDialog(parent) {
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void ButtonClosedDialog::reject() {
  if (finishing_) QDialog::reject();
}

void ButtonClosedDialog::finish(int result) {
  finishing_ = true;
  done(result);
}

QPushButton* ButtonClosedDialog::addButton(const char* name, const QString& caption, const QRect& place) {
  QPushButton* button = NamedButton(this, name, caption, place);
  button->setAutoDefault(false);
  return button;
}

void ButtonClosedDialog::closeEvent(QCloseEvent* event) {
  if (finishing_) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();
}

}  // namespace velmora::ui
