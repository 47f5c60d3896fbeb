// A push button made the way every window of the game lays out its buttons: named, captioned and placed.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

namespace velmora::ui {

// The name is the button's object name ("OpenButton", "FloorUpButton" ...), by which tests and the windows find it.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption, const QRect& place);

}  // namespace velmora::ui
