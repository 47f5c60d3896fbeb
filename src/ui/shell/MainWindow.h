// The main window: the menu, the confirmations, help, quitting, the weekly clock and the frame of the game windows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "core/language/Language.h"
#include "core/simulation/ClockPace.h"
#include "core/state/GameHistory.h"
#include "core/state/GameObserver.h"
#include "core/state/GameState.h"
#include "core/state/RuleSet.h"
#include "storage/FilePath.h"

class QAction;
class QMdiArea;
class QMenu;
class QTimer;
class QWidget;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class Autosaver;
class ClockGate;
class GameMenu;
class GameSignals;
class GameWindows;
class BrowserLauncher;
class HelpMenu;
class HelpWindow;
class KeyListWindow;
class RecentGamesMenu;
class SaveSlotCommands;
class StatusLine;
class UnsavedPlayGuard;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 578;
  static constexpr int ClientHeight = 346;
  static constexpr int StripHeight = 25;

  MainWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Menu commands.
  void newGame();
  void saveGame();
  void loadGame();
  // ファイル → 名前を付けて保存…: the game saved to a file the player chooses, which 保存する！ saves to from then on.
  void saveGameAs();
  // ファイル → ファイルを開く…: after the question before losing unsaved play, a game loaded from a file the player
  // chooses, which 保存する！ saves to from then on.
  void openGame();
  // ファイル → 最近のゲーム: the file opened as ファイルを開く… opens it; a file no longer there is said and leaves
  // the list.
  void openRecentGame(const QString& file);
  // ヘルプ → 使い方 (F1): the page in the desktop's browser, or in the game's own help window when the desktop
  // did not open it.
  void showHelp();
  // ヘルプ → キー操作一覧: the one window listing every key, brought forward when open.
  void showKeyList();
  // ヘルプ → Velmoraについて.
  void showAbout();

  // After the new-game dialog was accepted: the fresh record by the rule set chosen, the game windows, the first
  // placement, the clock.
  void startGame(const std::string& buildingName, const std::string& companyName,
                 velmora::RuleSet rules = velmora::RuleSet::Standard);

  // The save file used by save and load; by default the one beside the program (or in the data folder).
  void setSaveFilePath(const velmora::FilePath& path);
  // The file dialogs of save-as and open, which a test may answer without them; empty is a cancel.
  using FileChooser = std::function<QString(QWidget& parent, const velmora::FilePath& current)>;
  void setFileChoosers(FileChooser saveAs, FileChooser open);
  // The table of games played; by default Results.json in the data folder.
  void setResultsFilePath(const velmora::FilePath& path) { resultsFilePath_ = path; }
  // ゲーム → 成績: the table of games played, a damaged one reported first.
  void showResults();
  // Where the autosaves go (and where a load looks for one); the data folder by default.
  void setAutosaveFolder(const velmora::FilePath& folder);
  // The game saving itself after the month ends the player chose, and at the desktop session's end.
  Autosaver& autosaver() const { return *autosaver_; }
  // The save slot behind the save and load commands; main takes it for the game at start-up.
  SaveSlotCommands& saveSlot() const { return *saveSlot_; }

  // The ゲーム menu's pause and speed (also reachable from tests and tools).
  void setPaused(bool paused);
  void setSpeed(velmora::GameSpeed speed);

  // The page the help command opens, in the language in use: Help.html (Help.en.html in English) beside the
  // program, or in the installed game's data folder.
  static QString helpPagePath();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createMenus();
  void retranslateMenus();
  // The player chose another language: every open window is told, the choice kept for the next run.
  void useLanguage(velmora::Language language);
  // Reads the main window's own texts again in the language in use.
  void retranslate();
  // The page in the game's own help window, created when none is open.
  void showHelpWindow(const QString& page);
  void createGameMenu();
  void showPace();
  // A disaster or a warning: the game pauses as ゲーム → 一時停止 pauses it, unless the player turned that off.
  void pauseForNotice();
  void createWindowMenu();
  // ゲーム → 自動保存 from the player's settings, and the autosave at the desktop session's end.
  void createAutosave();
  // After a new game is set up or a game is loaded: the game windows at their places, the window grown to hold
  // them, the status bar past its hint.
  void showGame();
  // A game has started: the main window grows, within the screen, until it holds the three child windows.
  void growToHoldGameWindows();
  // The size that holds the three child windows at their places, within the screen.
  QSize sizeHoldingGameWindows() const;
  void advanceWeek();
  void gameEnded(velmora::GameEnd why);
  // The game is added to the table of games played (never saved), and the core's notice of the end offers a new
  // game, the table, or quitting.
  void showGameEnd(velmora::GameEnd why);
  void endWithoutSaving();
  // The game at file loaded once the unsaved-play question was answered; nothing changes when it does not load.
  void openFile(const QString& file);
  // The loaded game in play, its windows shown and its clock started when weeks are left.
  void resumeLoadedGame(velmora::GameState state, velmora::GameHistory history);
  // Quitting goes on: with unsaved play once the player answered the save question, else on 「終了しますか？」.
  bool mayQuit();
  // What went wrong with the table of games played, in one notice.
  void showTableProblems(const std::vector<std::string>& problems);

  velmora::GameSession& session_;
  GameSignals& signals_;
  QMdiArea* mdiArea_;
  QTimer* clock_;
  GameWindows* windows_;
  ClockGate* gate_;
  Autosaver* autosaver_ = nullptr;
  std::unique_ptr<SaveSlotCommands> saveSlot_;
  velmora::FilePath resultsFilePath_;
  QMenu* fileMenu_ = nullptr;
  QAction* newGameAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* loadAction_ = nullptr;
  QAction* saveAsAction_ = nullptr;
  QAction* openAction_ = nullptr;
  RecentGamesMenu* recentGames_ = nullptr;
  FileChooser chooseSaveAs_;
  FileChooser chooseOpen_;
  QAction* quitAction_ = nullptr;
  GameMenu* gameMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QAction* restoreWindowPlacesAction_ = nullptr;
  HelpMenu* helpMenu_ = nullptr;
  BrowserLauncher* browser_ = nullptr;
  StatusLine* statusLine_ = nullptr;
  UnsavedPlayGuard* unsaved_ = nullptr;
  // The game's own help window, open only where no browser could show the page.
  QPointer<HelpWindow> helpWindow_;
  QPointer<KeyListWindow> keyListWindow_;
  velmora::GameSpeed speed_ = velmora::GameSpeed::Standard;
  bool tickRunning_ = false;
  bool quitConfirmed_ = false;
};

}  // namespace velmora::ui
