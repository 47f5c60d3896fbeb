// The main window: the menu, the confirmations, help, quitting, the weekly clock and the frame of the game windows.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <string>

#include "core/state/GameObserver.h"

class ClockGate;
class GameSignals;
class GameWindows;
class QAction;
class QMdiArea;
class QMenu;
class QWidget;

namespace velmora {
class GameSession;
}

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int ClientWidth = 578;
  static constexpr int ClientHeight = 346;
  static constexpr int StripHeight = 25;
  static constexpr int ClockInterval = 3000;

  MainWindow(velmora::GameSession& session, GameSignals& gameSignals, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Menu commands.
  void FNew();
  void FSave();
  void FLoad();
  void FHelp();

  // After the new-game dialog was accepted: the fresh record, the game windows, the first placement, the clock.
  void StartGame(const std::string& buildingName, const std::string& companyName);

  // The save file used by save and load; by default the one beside the program (or in the data folder).
  void SetSaveFilePath(const QString& path) { saveFilePath_ = path; }

  // Whether the weeks may pass: a game is running and it has not ended.
  bool ClockMayRun() const;

  QTimer& Clock() { return Clock_; }
  QMdiArea* MdiArea() const { return mdiArea_; }
  GameWindows& Windows() const { return *windows_; }
  ClockGate& Gate() const { return *gate_; }
  QAction* FNewAction() const { return FNew_; }
  QAction* FSaveAction() const { return FSave_; }
  QAction* FLoadAction() const { return FLoad_; }
  QAction* FHelpAction() const { return FHelp_; }

  // The page the help command opens: Help.html beside the program, or in the installed game's data folder.
  static QString HelpPagePath();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createMenus();
  QString SaveFilePathInUse() const;
  void ClockTimer();
  void GameEnded(velmora::GameEnd why);
  void ShowGameOver();
  void ShowCalendarFinished();
  void EndWithoutSaving();

  velmora::GameSession& session_;
  GameSignals& signals_;
  QMdiArea* mdiArea_;
  QTimer Clock_;
  GameWindows* windows_;
  ClockGate* gate_;
  QAction* FNew_ = nullptr;
  QAction* FSave_ = nullptr;
  QAction* FLoad_ = nullptr;
  QAction* FHelp_ = nullptr;
  QString saveFilePath_;
  bool tickRunning_ = false;
  bool quitConfirmed_ = false;
};
