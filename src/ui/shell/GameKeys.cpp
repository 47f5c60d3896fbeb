// Every key of the game, read from where the keys are made: the menus' commands and their access keys, and the
// keys the windows answer.
#include "ui/shell/GameKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "ui/building/BuildingWindow.h"
#include "ui/building/FloorView.h"
#include "ui/common/UiText.h"
#include "ui/common/WindowKeys.h"
#include "ui/shell/MenuBarKeys.h"
#include "ui/simulation/EventWindow.h"

namespace velmora::ui {

namespace {

// A caption as the player reads it: "ファイル(&F)" reads "ファイル", "&File" reads "File".
QString Caption(const QString& text) {
  static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)$"));
  return QString(text).remove(accessKey).remove(QChar('&'));
}

// The commands with a key in a menu and its submenus, in the menu's order.
void AddCommandKeys(const QMenu& menu, std::vector<KeyUse>& keys) {
  for (const QAction* action : menu.actions()) {
    if (action->menu() != nullptr) {
      AddCommandKeys(*action->menu(), keys);
      continue;
    }
    if (action->shortcut().isEmpty() || !action->isVisible()) continue;
    keys.push_back({action->shortcut().toString(QKeySequence::NativeText), MenuPath(*action), {}});
  }
}

}  // namespace

QString MenuPath(const QAction& action) {
  QString path = Caption(action.text());
  for (const QAction* item = &action;;) {
    const QMenu* menu = nullptr;
    // The menu bar's own overflow menu has no title and is no place the player names.
    for (QObject* holder : item->associatedObjects()) {
      const auto* holding = qobject_cast<const QMenu*>(holder);
      if (holding != nullptr && !holding->title().isEmpty()) menu = holding;
    }
    if (menu == nullptr) return path;
    path = Caption(menu->title()) + QStringLiteral(" → ") + path;
    item = menu->menuAction();
  }
}

std::vector<KeyUse> GameKeys(const QMenuBar& bar) {
  std::vector<KeyUse> keys;
  for (const QAction* item : bar.actions())
    if (item->menu() != nullptr) AddCommandKeys(*item->menu(), keys);
  for (const QAction* item : bar.actions()) {
    const QKeySequence access = QKeySequence::mnemonic(item->text());
    if (!access.isEmpty())
      keys.push_back(
          {access.toString(QKeySequence::NativeText), Caption(item->text()), UiTr("このメニューを開きます")});
  }
  for (const auto& uses : {MenuBarKeys::KeyUses(), WindowKeys::KeyUses(), BuildingWindow::KeyUses(),
                           FloorView::KeyUses(), EventWindow::KeyUses()})
    keys.insert(keys.end(), uses.begin(), uses.end());
  return keys;
}

}  // namespace velmora::ui
