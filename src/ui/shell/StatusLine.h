// The main window's status bar: how to begin before any game, the rule set of a game not played by the game's own
// rules and its loan being repaid, the outlook for the coming fiscal-year end, the speed and the pause, and
// "保存しました".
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
  // "ルール：やさしい" and the loan being repaid, for a game played by another set than the game's own; nothing for
  // a game by the game's own rules or when no game runs (the hidden label still names the set, for a screen
  // reader's walk of the bar).
  void showRuleSet();

 private:
  // The hint and the outlook in the language in use; the pace follows from the main window's showPace.
  void retranslate();

  QStatusBar& bar_;
  const velmora::GameSession& session_;
  QLabel* hint_;
  QLabel* ruleSet_;
  QLabel* outlook_;
  QLabel* pace_;
};

}  // namespace velmora::ui
