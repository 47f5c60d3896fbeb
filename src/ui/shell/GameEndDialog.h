// The notice of a game's end: what the core says of it, and the player's next step: a new game, the table of games
// played, or quitting.
#pragma once

#include <QDialog>

#include "core/simulation/GameEndNotice.h"

namespace velmora::ui {

class GameEndDialog : public QDialog {
  Q_OBJECT

 public:
  // What exec() returns; closing the notice otherwise (Escape, the close box) chooses none.
  enum Choice { NoChoice = QDialog::Rejected, NewGame = 2, Results, Quit };

  GameEndDialog(const velmora::GameEndNotice& notice, QWidget* parent = nullptr);
};

}  // namespace velmora::ui
