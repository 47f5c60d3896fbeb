// The save slot as the menu reaches it: the current file (the slot, or the file the player saved to or opened) and
// its lock, the save command, save-as and open, and the load command with its offer of the previous save and the
// newest autosave. The game's history is saved and loaded beside the game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "core/state/GameHistory.h"
#include "core/state/GameState.h"
#include "storage/FilePath.h"

class QWidget;

namespace velmora {
class GameSession;
class SlotLock;
}  // namespace velmora

namespace velmora::ui {

class SaveSlotCommands {
 public:
  // Message boxes open over parent.
  explicit SaveSlotCommands(QWidget& parent);
  ~SaveSlotCommands();
  SaveSlotCommands(const SaveSlotCommands&) = delete;
  SaveSlotCommands& operator=(const SaveSlotCommands&) = delete;

  // One file for save and load instead of the program's own (beside it, or in the data folder).
  void setFilePath(const velmora::FilePath& path);

  // The file 保存する！ saves to: the slot, or the file the game was last saved to or opened from.
  velmora::FilePath currentFile() const { return saveFile(); }

  // The folder a load looks for autosaves in, instead of the data folder.
  void setAutosaveFolder(const velmora::FilePath& folder) { autosaveFolder_ = folder; }

  // Takes the slot for this game until it ends; tells the player when another running game holds it or
  // something that is no lock file is in the lock's place.
  void claimAtStartUp();

  // Whether save and load ask their own 「保存しますか？」 and 「読み込みますか？」: not when the player has just
  // answered the question before losing unsaved play.
  enum class Question { Ask, Answered };

  // 保存する！: refused with a notice when there is no game or the slot cannot be taken, else asked
  // and saved with its history; a failed save says why. Whether the game was saved.
  bool save(const velmora::GameSession& session, Question question = Question::Ask);

  // A loaded game and the history saved with it (one saying it was not found when none was, or it was another
  // save's).
  struct Loaded {
    velmora::GameState State;
    velmora::GameHistory History;
  };
  // 読み込む！: asked, then read. A refused file is reported, or, when the previous save or an autosave loads,
  // those are offered instead, each named with its game date. The game to resume, or nothing when the player said no
  // or nothing could be loaded.
  std::optional<Loaded> load(Question question = Question::Ask);

  // 名前を付けて保存…: the game saved to path with its history, under path's own lock, asking nothing more (the file
  // dialog asked). Refused with a notice when there is no game or another running game holds path; a failed save
  // says why. Once saved, path is the current file and the lock of the one before is let go. Whether it was saved.
  bool saveAs(const velmora::GameSession& session, const velmora::FilePath& path);

  // ファイルを開く…: the game at path with its history, asking nothing more. A refused file is reported, or its
  // previous save offered when that loads. Once loaded, path is the current file: the lock of the one before is let
  // go and path's taken, the player told when another running game holds it.
  std::optional<Loaded> open(const velmora::FilePath& path);

  // 読み込む！ with neither a save file, nor its previous save, nor an autosave: tells the player at once that there
  // is no saved game there, naming the file. Whether it told.
  bool tellWhenNothingToLoad();

  // The notice a game gets while another running game holds its slot.
  QString slotInUseNotice() const;

 private:
  velmora::FilePath saveFile() const;
  velmora::FilePath loadFile() const;
  velmora::FilePath autosaveFolder() const;
  velmora::SlotLock& lock();
  // The game read from file with the history beside it; nothing, said, when the system failed to read the history.
  std::optional<Loaded> withHistory(const velmora::FilePath& file, velmora::GameState& state);
  // The save file at path was refused for refusal: the previous save and, when asked for, the newest autosave that
  // load are offered.
  enum class Autosave { Offered, NotOffered };
  std::optional<Loaded> offerKeptSaves(const velmora::FilePath& path, const std::string& refusal, Autosave autosave);
  // Makes path the current file, held by pathLock (the one held now when it is path's too).
  void useFile(const velmora::FilePath& path, std::unique_ptr<velmora::SlotLock> pathLock);
  // What another running game holding path's lock is told.
  static QString inUseNotice(const velmora::FilePath& path);
  // Takes the slot: what to tell the player when another game holds it or the lock cannot be a lock.
  std::optional<QString> lockRefusal();

  QWidget& parent_;
  velmora::FilePath fixedPath_;
  velmora::FilePath autosaveFolder_;
  std::unique_ptr<velmora::SlotLock> lock_;
};

}  // namespace velmora::ui
