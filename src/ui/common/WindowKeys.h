// Enter, Escape and Ctrl+W in every window of the game, watched in one place for all of them.
#pragma once

#include <vector>

#include <QObject>

#include "ui/common/KeyUse.h"

class QEvent;
class QKeyEvent;
class QWidget;

namespace velmora::ui {

// Watches the keys of the whole program:
// - Enter (either Return or the keypad's) presses the focused push button of a window that is no dialog. A dialog
//   presses its focused or default button itself; the child windows in the main window and the separate windows
//   would otherwise leave Enter to Space alone.
// - Escape and Ctrl+W close the separate window that has the focus (the log, the finance chart, the help, the list
//   of keys), unless it is the main window or a dialog, which answer them by their own rules.
// An open menu or a modal window keeps its keys.
class WindowKeys : public QObject {
  Q_OBJECT

 public:
  explicit WindowKeys(QWidget& mainWindow, QObject* parent = nullptr);

  // The keys above, for the list of keys.
  static std::vector<KeyUse> KeyUses();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the key was one of the above and was acted on.
  bool actOn(QWidget& receiver, const QKeyEvent& key);

  QWidget& mainWindow_;
};

}  // namespace velmora::ui
