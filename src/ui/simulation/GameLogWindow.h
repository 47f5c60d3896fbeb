// The log: every event message, month end and fiscal-year end of the game so far, newest first, warnings in red.
#pragma once

#include <QWidget>

class QListView;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameLogModel;
class GameSignals;

// A separate window owned by the main window; the weeks go on while it is active.
class GameLogWindow : public QWidget {
  Q_OBJECT

 public:
  // Its list is a QListView named "LogList" over a GameLogModel.
  GameLogWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner);

 private:
  void retranslate();

  QListView* list_;
  GameLogModel* model_;
};

}  // namespace velmora::ui
