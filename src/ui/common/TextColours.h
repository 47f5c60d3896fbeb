// The colours of the game's texts on the game's own backgrounds, chosen to stay readable whatever palette the desktop
// gives the windows.
#pragma once

#include <QColor>

class QWidget;

namespace velmora::ui {

// The text on the game's own light backgrounds (value boxes, the company list, the event window's page).
inline const QColor GameText{0, 0, 0};

// The red of an amount below zero and of a warning, as the player meets it on a light background.
inline const QColor WarningRed{255, 0, 0};

// How far two colours stand apart for the eye: 1 for the same colour up to 21 for black on white (WCAG's contrast
// ratio of relative luminances).
double ContrastRatio(const QColor& first, const QColor& second);

// The red nearest WarningRed that reads on background: darker on a light background, lighter on a dark one, so
// that a warning keeps a contrast of at least 4.5 : 1 under any palette.
QColor WarningRedOn(const QColor& background);

// Gives a widget a background of the game's own and the text that reads on it (GameText; its disabled texts a grey
// between the two), so that the desktop's palette changes neither. Its children inherit both.
void UseGameColours(QWidget* widget, const QColor& background);

}  // namespace velmora::ui
