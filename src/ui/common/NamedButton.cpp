// A push button made the way every window of the game lays out its buttons: named, captioned and placed.
#include "ui/common/NamedButton.h"

namespace velmora::ui {

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

}  // namespace velmora::ui
