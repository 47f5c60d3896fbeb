// The save slot as the menu reaches it: the slot held for the game's life, the save command, and the load
// command with its offer of the previous save.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/state/GameState.h"

class QWidget;

namespace velmora {
class GameSession;
class SlotLock;
}  // namespace velmora

class SaveSlotCommands {
 public:
  // Message boxes open over parent.
  explicit SaveSlotCommands(QWidget& parent);
  ~SaveSlotCommands();
  SaveSlotCommands(const SaveSlotCommands&) = delete;
  SaveSlotCommands& operator=(const SaveSlotCommands&) = delete;

  // One file for save and load instead of the program's own (beside it, or in the data folder).
  void setFilePath(const QString& path);

  // Takes the slot for this game until it ends; tells the player when another running game holds it.
  void claimAtStartUp();

  // 保存する！: refused with a notice when there is no game or another game holds the slot, else asked
  // and saved; a failed save says why. True when the game was saved, to savedFile().
  bool save(const velmora::GameSession& session);
  QString savedFile() const { return saveFile(); }

  // 読み込む！: asked, then read. A refused file is reported, or, when the previous save loads, that one is
  // offered instead. The record to resume, or nothing when the player said no or nothing could be loaded.
  std::optional<velmora::GameState> load();
  // The file the last successful load read: the save file, or the previous save.
  QString loadedFile() const { return loadedFile_; }

  // The notice a game gets while another running game holds its slot.
  QString slotInUseNotice() const;

 private:
  QString saveFile() const;
  QString loadFile() const;
  velmora::SlotLock& lock();

  QWidget& parent_;
  QString fixedPath_;
  QString loadedFile_;
  std::unique_ptr<velmora::SlotLock> lock_;
};
