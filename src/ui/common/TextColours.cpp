// The colours of the game's texts on the game's own backgrounds, chosen to stay readable whatever palette the desktop
// gives the windows.
#include "ui/common/TextColours.h"

#include <algorithm>
#include <cmath>

#include <QPalette>
#include <QWidget>

namespace velmora::ui {

namespace {

// The contrast a text needs against its background to be read comfortably.
constexpr double ReadableContrast = 4.5;

// sRGB channel to linear light.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor WarningRedOn(const QColor& background) {
  // Towards black on a background lighter than the red itself, towards white on a darker one, a step at a time
  // until the text reads; at the end of either way the contrast is the most the background allows.
  const QColor target = Luminance(background) > Luminance(WarningRed) ? QColor(0, 0, 0) : QColor(255, 255, 255);
  constexpr int Steps = 20;
  QColor red = WarningRed;
  for (int step = 1; step <= Steps && ContrastRatio(red, background) < ReadableContrast; ++step)
    red = Mix(WarningRed, target, static_cast<double>(step) / Steps);
  return red;
}

void UseGameColours(QWidget* widget, const QColor& background) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, background);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::WindowText, GameText);
  // Greyed, as a disabled text is, yet still the game's text on the game's background.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, Mix(GameText, background, 0.5));
  widget->setPalette(palette);
}

}  // namespace velmora::ui
