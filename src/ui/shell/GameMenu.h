// The ゲーム menu: pause, the pause on important notices, the three speeds, the log, the finance chart, the table
// of games played, when the game saves itself, the bank loan of a rule set whose bank lends, and the 言語 / Language
// choice.
#pragma once

#include <array>

#include <QObject>

#include "core/language/Language.h"
#include "core/simulation/ClockPace.h"
#include "ui/shell/AutosaveChoice.h"

class QAction;
class QMenu;
class QMenuBar;

namespace velmora::ui {

class GameMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu at the end of the bar.
  explicit GameMenu(QMenuBar& bar, QObject* parent = nullptr);

  // The main window checks them when the pause or the speed changes by other ways than the menu.
  QAction* pauseAction() const { return pauseAction_; }
  // Checked when a disaster or a warning is to pause the game; the main window sets it from the player's settings.
  QAction* pauseOnNoticeAction() const { return pauseOnNoticeAction_; }
  QAction* speedAction(velmora::GameSpeed speed) const { return speedActions_[static_cast<std::size_t>(speed)]; }
  // 自動保存's three choices; the main window checks the one in the player's settings.
  QAction* autosaveAction(AutosaveChoice choice) const { return autosaveActions_[static_cast<std::size_t>(choice)]; }
  // 銀行融資…: hidden unless the set in force lends (BankLoanCommand shows it, enables it and runs it).
  QAction* bankLoanAction() const { return bankLoanAction_; }
  QAction* languageAction(velmora::Language language) const {
    return languageActions_[static_cast<std::size_t>(language)];
  }

  // Writes the captions in the language in use.
  void retranslate();

 signals:
  void pauseToggled(bool paused);
  void pauseOnNoticeToggled(bool on);
  void speedChosen(velmora::GameSpeed speed);
  void logRequested();
  void chartRequested();
  void resultsRequested();
  void autosaveChosen(velmora::ui::AutosaveChoice choice);
  void languageChosen(velmora::Language language);

 private:
  QMenu* menu_;
  QMenu* speedMenu_;
  QMenu* languageMenu_;
  QMenu* autosaveMenu_;
  QAction* pauseAction_;
  QAction* pauseOnNoticeAction_;
  QAction* logAction_;
  QAction* chartAction_;
  QAction* resultsAction_;
  QAction* bankLoanAction_;
  std::array<QAction*, 3> speedActions_{};
  std::array<QAction*, 2> languageActions_{};
  std::array<QAction*, 3> autosaveActions_{};
};

}  // namespace velmora::ui
