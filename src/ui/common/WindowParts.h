// The pieces the company windows share: the game's label styles, tile pictures and multi-line texts.
#pragma once

#include <string>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

class QWidget;

namespace velmora::ui {

// The background of value labels: white, with the game's dark text on it under any desktop palette.
inline const QColor ValueBackground{255, 255, 255};

// The game's label font at a point size.
QFont LabelFont(double pointSize = 9.0, bool bold = false);

// A value label: single border, centred dark text on a white background.
QLabel* ValueLabel(QWidget* parent, const QRect& geometry, const QString& text, double pointSize = 9.0);

// A plain heading sized to its text.
QLabel* Heading(QWidget* parent, const QPoint& topLeft, const QString& text);

// Sets a label's background: opaque in the colour given, or transparent so that what lies behind shows through (the
// same colour, as the label stands on it). Either way its text is the game's dark text, readable on that colour.
void SetOpaque(QLabel* label, bool opaque, const QColor& colour);

// Red text for an amount below zero (a red that reads on the label's background), the text colour of the label's
// surroundings otherwise.
void MarkNegative(QLabel* label, bool negative);

// Shows a text (one or more lines) at the label's size, or a little smaller when the stand-in face is too wide for the
// label, so that a long amount keeps its leading digits instead of running under the frame.
void SetFittedText(QLabel* label, const QString& text, double pointSize);

// The tooltip of a label that shows amounts rounded for reading: the exact text when it reads otherwise than the
// label (English), nothing when both are the same (Japanese, or an amount that needed no rounding).
QString ExactAmountTip(const std::string& shown, const std::string& exact);

// Widens a one-line label too narrow for its text about its middle, as far as its parent allows, then gives the text
// a smaller face if it is still too wide. A label whose text fits (every Japanese heading) is left as it is.
void WidenToText(QLabel* label);

// Shows a name; one too wide for the label keeps its whole text in the label's tooltip.
void SetNameText(QLabel* label, const QString& name);

// One 200 × 200 tile of row 0 of a tile sheet (column = kind code, 5 = the rooftop). The white-row sheet is
// the one the company information and room tenant windows carry; the creation window carries the grey one. Drawn
// for a screen of the given device pixel ratio as ScaledTile draws it.
QPixmap KindTile(int column, bool whiteSheet, qreal devicePixelRatio = 1.0);

// A core text for a label: multi-line texts keep their lines apart by a carriage return (alone or before a
// line feed), which a Qt label does not break on, so each becomes a single line feed.
QString LabelText(const QString& text);
QString LabelText(const std::string& text);

}  // namespace velmora::ui
