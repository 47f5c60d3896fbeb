// The main window's status bar: how to begin before any game, the speed and the pause, and "保存しました".
#pragma once

#include <QObject>

#include "core/simulation/ClockPace.h"

class QLabel;
class QStatusBar;

namespace velmora::ui {

class StatusLine : public QObject {
  Q_OBJECT

 public:
  static constexpr int SavedMessageTime = 4000;

  explicit StatusLine(QStatusBar& bar);

  // The hint for a newcomer stands until a game runs.
  void showGameRunning(bool running);
  void showPace(velmora::GameSpeed speed, bool paused);
  void showSaved();

 private:
  QStatusBar& bar_;
  QLabel* hint_;
  QLabel* pace_;
};

}  // namespace velmora::ui
