// A push button made the way every window of the game lays out its buttons: named, captioned and placed.
#include "ui/common/NamedButton.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>

#include "core/language/Translation.h"
#include "ui/common/FontSetup.h"

namespace velmora::ui {

namespace {

// The point size a button was laid out with, kept when its caption is first fitted.
constexpr const char* LaidOutSizeProperty = "velmoraLaidOutPointSize";

// The caption as drawn: an access key's "&" is not shown.
QString DrawnCaption(const QString& caption) {
  QString shown = caption;
  return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QChar('&')).replace(QChar('\x01'), '&');
}

}  // namespace

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  return button;
}

void FitTranslatedCaptions(QWidget* window) {
  const bool japanese = velmora::CurrentLanguage() == velmora::Language::Japanese;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    const QVariant laidOut = button->property(LaidOutSizeProperty);
    QFont font = button->font();
    if (japanese) {
      if (laidOut.isValid() && font.pointSizeF() != laidOut.toDouble()) {
        font.setPointSizeF(laidOut.toDouble());
        button->setFont(font);
      }
      continue;
    }
    if (!laidOut.isValid()) button->setProperty(LaidOutSizeProperty, font.pointSizeF());
    font.setPointSizeF(button->property(LaidOutSizeProperty).toDouble());
    // The style draws the caption in the button's contents rectangle and cuts what runs past it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const QStringList lines = DrawnCaption(button->text()).split(QChar('\n'));
    const QFont fitted = FittedFont(font, font.pointSizeF() * 0.75, [&](const QFontMetrics& metrics) {
      for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > room) return false;
      return true;
    });
    if (fitted != button->font()) button->setFont(fitted);
  }
}

}  // namespace velmora::ui
