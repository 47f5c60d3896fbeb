// The log: every event message, month end and fiscal-year end of the game so far, newest first, warnings in red.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QWidget>

class QListWidget;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;

// A separate window owned by the main window; the weeks go on while it is active.
class GameLogWindow : public QWidget {
  Q_OBJECT

 public:
  // Its list is named "LogList".
  GameLogWindow(const velmora::GameSession& session, GameSignals& gameSignals, QWidget* owner);

 private:
  // Adds what the history gained since the last look, or starts over when it was replaced.
  void follow();
  void retranslate();

  const velmora::GameSession& session_;
  QListWidget* list_;
  std::size_t shown_ = 0;
  std::uint32_t era_ = 0;
};

}  // namespace velmora::ui
