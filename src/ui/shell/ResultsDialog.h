// The table of games played (ゲーム → 成績): one tab for each rule set, the games best first.
#pragma once

#include <optional>
#include <vector>

#include <QDialog>

#include "core/simulation/PlayedGame.h"

class QTabWidget;

namespace velmora::ui {

class ResultsDialog : public QDialog {
  Q_OBJECT

 public:
  // The standard set's tab comes first and is there even before any game has ended. highlighted, when given, is
  // the index in games of the game to select and show (the one that has just ended).
  ResultsDialog(const std::vector<velmora::PlayedGame>& games, std::optional<std::size_t> highlighted,
                QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }

 private:
  QTabWidget* tabs_;
};

}  // namespace velmora::ui
