// Enter, Escape and Ctrl+W in every window of the game, watched in one place for all of them.
#include "ui/common/WindowKeys.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QWidget>

#include "ui/common/UiText.h"

namespace velmora::ui {

namespace {

bool IsEnter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && others == Qt::NoModifier;
}

constexpr QKeyCombination CloseKey = Qt::CTRL | Qt::Key_W;

bool IsClose(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) || key.keyCombination() == CloseKey;
}

// A window the keys may close: a separate window of its own, neither the main window nor a dialog.
bool ClosesByKey(const QWidget& window, const QWidget& mainWindow) {
  if (&window == &mainWindow || qobject_cast<const QDialog*>(&window) != nullptr) return false;
  const Qt::WindowType type = window.windowType();
  return type == Qt::Window || type == Qt::Tool;
}

}  // namespace

WindowKeys::WindowKeys(QWidget& mainWindow, QObject* parent) : QObject(parent), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("WindowKeys"));
  qApp->installEventFilter(this);
}

std::vector<KeyUse> WindowKeys::KeyUses() {
  const QString close = QKeySequence(CloseKey).toString(QKeySequence::NativeText);
  return {
      {QStringLiteral("Enter"), UiTr("すべての窓"), UiTr("選んでいるボタンを押します")},
      {QStringLiteral("Esc / ") + close, UiTr("記録・経営グラフ・ヘルプ・キー操作一覧の窓"), UiTr("その窓を閉じます")}};
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  // A key goes first to the window system's window, then to the widget with the focus and up through its
  // parents: it is acted on at its first delivery to a widget, and taken so that no parent sees it again.
  if (event->type() == QEvent::KeyPress && watched->isWidgetType())
    if (actOn(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event))) return true;
  return QObject::eventFilter(watched, event);
}

bool WindowKeys::actOn(QWidget& receiver, const QKeyEvent& key) {
  if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return false;
  QWidget* window = receiver.window();
  if (IsEnter(key)) {
    auto* button = qobject_cast<QPushButton*>(&receiver);
    if (button == nullptr || qobject_cast<QDialog*>(window) != nullptr) return false;
    // A key held down presses once: the repeats would run the button's command again and again.
    if (!key.isAutoRepeat() && button->isEnabled()) button->click();
    return true;
  }
  if (IsClose(key) && ClosesByKey(*window, mainWindow_)) {
    window->close();
    return true;
  }
  return false;
}

}  // namespace velmora::ui
