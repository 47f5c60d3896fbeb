// The main window's status bar: how to begin before any game, the outlook for the coming fiscal-year end, the
// speed and the pause, and "保存しました".
#pragma once

#include <QObject>

#include "core/simulation/ClockPace.h"

class QLabel;
class QStatusBar;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;

class StatusLine : public QObject {
  Q_OBJECT

 public:
  static constexpr int SavedMessageTime = 4000;

  StatusLine(QStatusBar& bar, const velmora::GameSession& session, GameSignals& gameSignals);

  // The hint for a newcomer stands until a game runs.
  void showGameRunning(bool running);
  void showPace(velmora::GameSpeed speed, bool paused);
  void showSaved();
  // "3月末の見込み" and its amount, red below zero; hidden when the calendar has no coming March or no game runs.
  void showOutlook();

 private:
  // The hint and the outlook in the language in use; the pace follows from the main window's showPace.
  void retranslate();

  QStatusBar& bar_;
  const velmora::GameSession& session_;
  QLabel* hint_;
  QLabel* outlook_;
  QLabel* pace_;
};

}  // namespace velmora::ui
