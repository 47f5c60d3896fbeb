// The game's one typeface, "ＭＳ Ｐゴシック", mapped to the Japanese fonts a Linux desktop has.
#include "ui/common/FontSetup.h"

#include <cmath>

#include <QApplication>
#include <QString>
#include <QStringList>

#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

const QString GameFamily = QString::fromUtf8(SameInEveryLanguage("ＭＳ Ｐゴシック"));

// Proportional gothic faces first (the game's layout was drawn with one), then the fixed-width IPA face.
// IPAPGothic comes with fonts-ipafont-gothic, which the dev script installs.
QStringList JapaneseStandIns() {
  return {QStringLiteral("IPAPGothic"),         QString::fromUtf8(SameInEveryLanguage("IPA Pゴシック")),
          QStringLiteral("Noto Sans CJK JP"),   QStringLiteral("Source Han Sans JP"),
          QStringLiteral("VL PGothic"),         QStringLiteral("TakaoPGothic"),
          QStringLiteral("IPAexGothic"),        QStringLiteral("IPAGothic"),
          QStringLiteral("Droid Sans Japanese")};
}

// The size of every label and button that has no size of its own: the toolkit's default of nine points.
constexpr double DefaultPointSize = 9.0;

}  // namespace

void InstallGameFonts() {
  QFont::insertSubstitutions(GameFamily, JapaneseStandIns());
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), JapaneseStandIns());
  QApplication::setFont(GameFont(DefaultPointSize, false));
}

QFont GameFont(double pointSize, bool bold) {
  QFont font(GameFamily);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

QFont FittedFont(QFont font, double smallest, const std::function<bool(const QFontMetrics&)>& fits) {
  constexpr double Step = 0.25;
  const double largest = font.pointSizeF();
  const auto sized = [&font, largest](int steps) {
    font.setPointSizeF(largest - Step * steps);
    return font;
  };
  if (fits(QFontMetrics(font))) return font;
  // A smaller face is never wider, so the steps are halved rather than walked: each look measures the text in a
  // face of its own, and a long English date took some twenty of them at every change of language. The smallest
  // step is taken whether it fits or not.
  int tooWide = 0;
  int narrowEnough = static_cast<int>(std::floor((largest - smallest) / Step));
  while (narrowEnough - tooWide > 1) {
    const int middle = (tooWide + narrowEnough) / 2;
    if (fits(QFontMetrics(sized(middle))))
      narrowEnough = middle;
    else
      tooWide = middle;
  }
  return sized(narrowEnough);
}

}  // namespace velmora::ui
