// The file dialogs of ファイル → 名前を付けて保存… and ファイルを開く…, which show save files (*.Oxil) only.
#pragma once

#include <QString>

#include "storage/FilePath.h"

class QWidget;

namespace velmora::ui {

// The file a save goes to: name with ".Oxil" after it unless it ends so already (in any case).
QString WithSaveSuffix(const QString& name);

// 名前を付けて保存…: the file chosen to save to, in current's folder at first, ".Oxil" added when the player typed
// none; a file that is there already is replaced only when the player says so. Empty when the player cancelled.
QString ChooseFileToSaveAs(QWidget& parent, const velmora::FilePath& current);

// ファイルを開く…: the save file chosen to open, in current's folder at first. Empty when the player cancelled.
QString ChooseFileToOpen(QWidget& parent, const velmora::FilePath& current);

}  // namespace velmora::ui
