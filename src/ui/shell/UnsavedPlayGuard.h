// The running game's unsaved play as the main window shows and guards it: the caption's mark, and the question
// 「ゲームを保存しますか？」 before quitting, a new game or a load would lose it.
#pragma once

#include <QObject>

#include "core/save/UnsavedPlay.h"

class QWidget;

namespace velmora {
class GameSession;
}

namespace velmora::ui {

class GameSignals;
class SaveSlotCommands;

class UnsavedPlayGuard : public QObject {
 public:
  // window's caption carries the [*] placeholder; the question opens over window and saves through slot.
  UnsavedPlayGuard(QWidget& window, const velmora::GameSession& session, GameSignals& gameSignals,
                   SaveSlotCommands& slot);

  // The session as it stands is what was just saved, loaded or set up by a new game.
  void markSaved();
  bool holdsUnsavedPlay() const;

  enum class Answer {
    NothingToLose,  // no unsaved play: nothing was asked
    Saved,          // 保存する, and the save succeeded
    Discarded,      // 保存しない
    Cancelled       // キャンセル, Esc, the box closed, or a save that failed
  };
  // Before a command that replaces the running game or ends the program: asks whether to save it first when it
  // holds unsaved play. The command goes on unless the answer is Cancelled.
  Answer askBeforeLosing();

 private:
  void showInCaption();

  QWidget& window_;
  const velmora::GameSession& session_;
  SaveSlotCommands& slot_;
  velmora::UnsavedPlay unsaved_;
};

}  // namespace velmora::ui
