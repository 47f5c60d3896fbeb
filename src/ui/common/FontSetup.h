// The game's one typeface, "ＭＳ Ｐゴシック", mapped to the Japanese fonts a Linux desktop has.
#pragma once

#include <QFont>

// Registers the Japanese families that stand in for "ＭＳ Ｐゴシック" (and its Latin name "MS PGothic"), then
// makes the game font the application font. Call once, after QApplication exists and before any window.
void InstallGameFonts();

// "ＭＳ Ｐゴシック" at the given size: every label and text box of the game takes its font from here.
QFont GameFont(double pointSize, bool bold);
