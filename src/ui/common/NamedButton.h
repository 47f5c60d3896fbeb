// A push button made the way every window of the game lays out its buttons: named, captioned and placed.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QString>

namespace velmora::ui {

// The name is the button's object name ("OpenButton", "FloorUpButton" ...), by which tests and the windows find it.
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption, const QRect& place);

// The buttons of window whose captions, in a language other than Japanese, are wider than the room the button
// draws them in get a smaller face (down to three quarters of the one they were laid out with), so that they are
// drawn whole. The windows were laid out for the Japanese captions, which keep their face exactly; a button fitted
// for another language gets its face back when the language is Japanese again. Call after the captions are set.
void FitTranslatedCaptions(QWidget* window);

}  // namespace velmora::ui
