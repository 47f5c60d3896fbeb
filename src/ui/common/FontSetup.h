// The game's one typeface, "ＭＳ Ｐゴシック", mapped to the Japanese fonts a Linux desktop has.
#pragma once

#include <functional>

#include <QFont>
#include <QFontMetrics>

namespace velmora::ui {

// Registers the Japanese families that stand in for "ＭＳ Ｐゴシック" (and its Latin name "MS PGothic"), then
// makes the game font the application font. Call once, after QApplication exists and before any window.
void InstallGameFonts();

// "ＭＳ Ｐゴシック" at the given size: every label and text box of the game takes its font from here.
QFont GameFont(double pointSize, bool bold);

// The texts were laid out for a narrower face than the stand-ins: the largest size, in quarter points down from
// font's, at which fits says the text fits, and smallest's step when none does.
QFont FittedFont(QFont font, double smallest, const std::function<bool(const QFontMetrics&)>& fits);

}  // namespace velmora::ui
