// ヘルプ → キー操作一覧: every key of the game in a window of its own.
#pragma once

#include <QWidget>

class QMenuBar;
class QTableWidget;

namespace velmora::ui {

class GameSignals;

// A separate window owned by the main window, deleted when closed. Its table ("KeyTable") is read from the
// menus and the windows as they stand (GameKeys), and read again when the language changes.
class KeyListWindow : public QWidget {
  Q_OBJECT

 public:
  KeyListWindow(const QMenuBar& bar, GameSignals& gameSignals, QWidget* owner);

 private:
  void fill();

  const QMenuBar& bar_;
  QTableWidget* table_;
};

}  // namespace velmora::ui
