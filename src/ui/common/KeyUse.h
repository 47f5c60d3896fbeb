// A key of the game and what it does, as the window that lists the keys shows it.
#pragma once

#include <QString>

namespace velmora::ui {

struct KeyUse {
  QString Keys;   // "Ctrl+N", "Page Up / Page Down", written the way QKeySequence writes keys
  QString Where;  // the menu item or the window the key works in, in the language in use; empty for everywhere
  QString What;   // in the language in use
};

}  // namespace velmora::ui
