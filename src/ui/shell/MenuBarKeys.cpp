// Alt alone and F10 open the main window's menu bar from any window of the game.
#include "ui/shell/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "ui/common/UiText.h"

namespace velmora::ui {

MenuBarKeys::MenuBarKeys(QMenuBar& bar, QObject* parent) : QObject(parent), bar_(bar) {
  setObjectName(QStringLiteral("MenuBarKeys"));
  qApp->installEventFilter(this);
}

std::vector<KeyUse> MenuBarKeys::KeyUses() {
  return {{QStringLiteral("Alt / F10"), UiTr("すべての窓"), UiTr("メニューを開きます")}};
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: return opensMenu(*static_cast<QKeyEvent*>(event), true);
    case QEvent::KeyRelease: return opensMenu(*static_cast<QKeyEvent*>(event), false);
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
      // Alt held for a click, or for the window manager's Alt+Tab, is no request for the menu.
      altAlone_ = false;
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

bool MenuBarKeys::opensMenu(const QKeyEvent& key, bool pressed) {
  // Only the game's own windows: a modal window answers its keys itself, an open menu moves by them.
  if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
    altAlone_ = false;
    return false;
  }
  const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::AltModifier & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_Alt) {
    if (key.isAutoRepeat()) return false;
    if (pressed) {
      altAlone_ = others == Qt::NoModifier;
      return false;
    }
    // A key event goes up through the widgets until one takes it: only its first delivery opens the menu.
    if (!altAlone_) return false;
    altAlone_ = false;
    openFirstMenu();
    return false;
  }
  if (pressed) altAlone_ = false;
  if (pressed && key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier) {
    openFirstMenu();
    return true;
  }
  return false;
}

void MenuBarKeys::openFirstMenu() {
  QWidget* window = bar_.window();
  window->raise();
  window->activateWindow();
  const QList<QAction*> menus = bar_.actions();
  if (!menus.isEmpty()) bar_.setActiveAction(menus.first());
}

}  // namespace velmora::ui
