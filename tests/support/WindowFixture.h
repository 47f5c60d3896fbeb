// The whole program as the shell tests drive it: the game, its main window saving (and autosaving) to a folder of its
// own and keeping the player's settings there too, and a new game started the way the menu starts one.
#pragma once

#include <string>

#include <QAction>
#include <QMdiArea>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include "ModalDriver.h"
#include "NamedChild.h"
#include "core/state/RuleSet.h"
#include "ui/shell/ClockGate.h"
#include "ui/shell/GameApplication.h"
#include "ui/shell/GameWindows.h"
#include "ui/shell/MainWindow.h"

namespace velmora::testing {

// Points the player's settings (the user's configuration folder) at folder, so that a test neither reads nor
// changes the settings of whoever runs it. Holds for the settings opened from then on.
struct SettingsFolder {
  explicit SettingsFolder(const QString& folder) { qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit()); }
};

// The main window is not shown: a test shows it when the window system's activations are part of what it checks.
struct WindowFixture {
  explicit WindowFixture(std::uint64_t seed = 1) : game(seed), window(game.Session, game.Signals) {
    window.setSaveFilePath(savePath);
    window.setResultsFilePath(resultsPath);
    window.setAutosaveFolder(autosaveFolder);
  }

  // A new game whose set-up dialogs (the first placement) are dismissed: the record is as the set-up left it,
  // and the clock runs.
  void StartGame(const std::string& building = "ビル", const std::string& company = "会社",
                 RuleSet rules = RuleSet::Standard) {
    ModalDriver driver(QMessageBox::Ok);
    window.startGame(building, company, rules);
  }

  // The parts of the main window, found by their names.
  QTimer& Clock() const { return *NamedChild<QTimer>(window, QStringLiteral("Clock")); }
  ui::ClockGate& Gate() const { return *NamedChild<ui::ClockGate>(window, QStringLiteral("ClockGate")); }
  ui::GameWindows& Windows() const { return *NamedChild<ui::GameWindows>(window, QStringLiteral("GameWindows")); }
  QMdiArea& Area() const { return *NamedChild<QMdiArea>(window, QStringLiteral("MdiArea")); }
  // "NewGameAction", "SaveAction", "PauseAction", "SpeedAction1" ...
  QAction& Action(const QString& name) const { return *NamedChild<QAction>(window, name); }

  QTemporaryDir folder;
  const QString savePath = folder.filePath(QStringLiteral("Save.Oxil"));
  const QString resultsPath = folder.filePath(QStringLiteral("Results.json"));
  const QString autosaveFolder = folder.filePath(QStringLiteral("autosaves"));
  const SettingsFolder settings{folder.filePath(QStringLiteral("settings"))};
  ui::GameApplication game;
  ui::MainWindow window;
};

}  // namespace velmora::testing
