// ヘルプ → Velmoraについて: the game's version, its licence, its authors and the licences of what it shows with.
#pragma once

#include <QString>

class QWidget;

namespace velmora::ui {

// The box's text (rich text, with links), in the language in use.
QString AboutText();

// The box, modal over parent, with 閉じる and a button that shows Qt's own box (its version and licence).
void ShowAbout(QWidget* parent);

}  // namespace velmora::ui
