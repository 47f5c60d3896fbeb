// Alt alone and F10 open the main window's menu bar from any window of the game.
#pragma once

#include <vector>

#include <QObject>

#include "ui/common/KeyUse.h"

class QEvent;
class QKeyEvent;
class QMenuBar;

namespace velmora::ui {

// Watches the keys of the whole program: F10, or Alt pressed and released with no other key between, opens the
// bar's first menu (ファイル), where the arrow keys and the access keys go on. A modal window or an open menu
// keeps its keys.
class MenuBarKeys : public QObject {
  Q_OBJECT

 public:
  MenuBarKeys(QMenuBar& bar, QObject* parent = nullptr);

  // The two keys, for the list of keys.
  static std::vector<KeyUse> KeyUses();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key event was one of the two ways to open the menu bar, which is then opened.
  bool opensMenu(const QKeyEvent& key, bool pressed);
  void openFirstMenu();

  QMenuBar& bar_;
  // Alt is down and no other key came since it went down.
  bool altAlone_ = false;
};

}  // namespace velmora::ui
