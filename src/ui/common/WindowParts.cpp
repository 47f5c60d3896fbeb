// The pieces the company windows share: the game's label styles, tile pictures and multi-line texts.
#include "ui/common/WindowParts.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include "core/building/FloorLayout.h"
#include "ui/common/FontSetup.h"
#include "ui/common/TextColours.h"
#include "ui/common/TileSheet.h"

namespace velmora::ui {

// The game's font at the given size, with the same defaults the header gives.
QFont LabelFont(double pointSize, bool bold) { return GameFont(pointSize, bold); }

QLabel* ValueLabel(QWidget* parent, const QRect& geometry, const QString& text, double pointSize) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setFont(LabelFont(pointSize));
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setAlignment(Qt::AlignCenter);
  // Styled last, so the box fills with ValueBackground and its text takes the game's dark colour
  // on it.
  SetOpaque(label, true, ValueBackground);
  return label;
}

QLabel* Heading(QWidget* parent, const QPoint& topLeft, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setFont(LabelFont());
  label->move(topLeft);
  // Sized only after the font is set, so the width is measured in the game's face rather than the
  // parent's.
  label->adjustSize();
  return label;
}

void SetOpaque(QLabel* label, bool opaque, const QColor& colour) {
  UseGameColours(label, colour);
  // The colours are set either way; only whether the background is painted changes.
  label->setAutoFillBackground(opaque);
}

void MarkNegative(QLabel* label, bool negative) {
  const QWidget* surroundings = label->parentWidget();
  // With no parent, the default palette stands in for the surroundings.
  const QPalette around = surroundings != nullptr ? surroundings->palette() : QPalette();
  // A transparent label shows its parent through it, so the red is chosen against the parent's
  // window colour.
  const QColor background =
      label->autoFillBackground() ? label->palette().color(QPalette::Window) : around.color(QPalette::Window);
  QPalette palette = label->palette();
  // Not negative restores the surroundings' text colour, so a label that was red turns back.
  palette.setColor(QPalette::WindowText, negative ? WarningRedOn(background) : around.color(QPalette::WindowText));
  label->setPalette(palette);
}

void SetFittedText(QLabel* label, const QString& text, double pointSize) {
  QFont font = label->font();
  font.setPointSizeF(pointSize);
  // The face may shrink to three quarters of the size asked for: 9.0 gives 6.75 at the least.
  const double smallest = pointSize * 0.75;
  const auto room = [label](const QFontMetrics& metrics) {
    // A framed label keeps half an "x" free at the side its text is aligned to.
    int indent = label->indent();
    // A negative indent is Qt's default, resolved here as Qt resolves it.
    if (indent < 0) indent = label->frameWidth() > 0 ? metrics.horizontalAdvance(QChar('x')) / 2 : 0;
    const bool sideAligned = (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)) != 0;
    // Centred text loses no indent; only left- or right-aligned text does.
    return label->contentsRect().width() - 2 * label->margin() - (sideAligned ? indent : 0);
  };
  label->setFont(FittedFont(font, smallest, [&](const QFontMetrics& metrics) {
    // The ink as well as the advance: a letter that reaches out past its advance (the "J" of "Japanese") would
    // be cut by the frame in a text that only just fits.
    int widest = 0;
    for (const QString& line : text.split(QChar('\n')))
      widest = std::max({widest, metrics.horizontalAdvance(line), metrics.boundingRect(line).width()});
    return widest <= room(metrics);
  }));
  // The text goes in after the font, so it is laid out in the fitted face.
  label->setText(text);
}

QString ExactAmountTip(const std::string& shown, const std::string& exact) {
  // An empty tip shows no tooltip.
  return shown == exact ? QString() : LabelText(exact);
}

void WidenToText(QLabel* label) {
  const QFontMetrics metrics(label->font());
  // Everything but the text: frame and contents margins, plus the label's margin on both sides.
  const int frame = label->width() - label->contentsRect().width() + 2 * label->margin();
  const int needed = metrics.horizontalAdvance(label->text()) + frame;
  if (needed <= label->width()) return;
  const int most = label->parentWidget() != nullptr ? label->parentWidget()->width() : needed;
  const int width = std::min(needed, most);
  // Centred on the old middle but kept inside the parent: a label at x 55, 26 wide, needing 40 in
  // a 248-wide parent, goes to x 48, 40 wide.
  const int left = std::clamp(label->x() + label->width() / 2 - width / 2, 0, most - width);
  label->setGeometry(left, label->y(), width, label->height());
  // Held to the parent's width, the text still overflows, so its face shrinks.
  if (needed > width) SetFittedText(label, label->text(), label->font().pointSizeF());
}

void SetNameText(QLabel* label, const QString& name) {
  label->setText(name);
  const int room = label->contentsRect().width() - 2 * label->margin();
  // A name that fits clears the tooltip, so one left by a longer name does not linger.
  label->setToolTip(QFontMetrics(label->font()).horizontalAdvance(name) > room ? name : QString());
}

QPixmap KindTile(int column, bool whiteSheet, qreal devicePixelRatio) {
  // A kind code without a tile (only a damaged record holds one) shows the empty room.
  if (column < 0 || column > velmora::RooftopTileColumn) column = 0;
  return ScaledTile(SheetTile(whiteSheet ? WhiteKindSheet() : KindSheet(), column), velmora::TileSize,
                    devicePixelRatio);
}

QString LabelText(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // After the pairs are replaced, so a carriage return before a line feed becomes one line feed,
  // not two.
  shown.replace(QChar('\r'), QChar('\n'));
  return shown;
}

QString LabelText(const std::string& text) { return LabelText(QString::fromStdString(text)); }

}  // namespace velmora::ui
