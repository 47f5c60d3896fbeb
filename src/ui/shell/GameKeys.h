// Every key of the game, read from where the keys are made: the menus' commands and their access keys, and the
// keys the windows answer.
#pragma once

#include <vector>

#include "ui/common/KeyUse.h"

class QAction;
class QMenuBar;

namespace velmora::ui {

// Where a command stands in the menus, as the player reads it: "ファイル → 新しく始める", "Game → Speed → Fast";
// an item of the menu bar itself is its caption alone.
QString MenuPath(const QAction& action);

// The keys of the menus (each command with a key, then each menu's access key) in the order the menus show them,
// followed by the keys of the windows, all in the language in use.
std::vector<KeyUse> GameKeys(const QMenuBar& bar);

}  // namespace velmora::ui
