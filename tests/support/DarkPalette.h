// A dark desktop palette like KDE's Breeze Dark, for the checks and the screenshots of the windows under a dark
// theme: light text on dark windows, views and buttons.
#pragma once

#include <QColor>
#include <QPalette>

namespace velmora::testing {

inline QPalette DarkPalette() {
  const QColor window(49, 54, 59);
  const QColor view(35, 38, 41);
  const QColor text(239, 240, 241);
  const QColor faintText(110, 113, 117);
  QPalette palette(text, window);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, view);
  palette.setColor(QPalette::AlternateBase, window);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, QColor(255, 255, 255));
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, faintText);
  palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
  palette.setColor(QPalette::HighlightedText, text);
  palette.setColor(QPalette::Link, QColor(41, 128, 185));
  palette.setColor(QPalette::LinkVisited, QColor(127, 140, 141));
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, faintText);
  return palette;
}

}  // namespace velmora::testing
