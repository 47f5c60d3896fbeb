// The lock that gives one save slot to one running game (or tool) at a time.
#pragma once

#include <string>

#include "core/language/Translation.h"
#include "storage/FileDescriptor.h"
#include "storage/FilePath.h"

namespace velmora {

// What the slot says to a second game or tool that would write it.
inline constexpr const char* SlotInUseText = Untranslated("このセーブファイルは、起動中のほかのゲームが使っています");

// What a write says when the lock it held was taken from under it (removed, or replaced by another file).
inline constexpr const char* LockRetakenText = Untranslated(
    "ロックファイルが消されたか置き換えられていたので、保存しませんでした。そのあいだにほかのゲームが"
    "このセーブファイルに保存したかもしれません。ロックは取り直したので、次は保存できます");

// A lock file beside the save file ("Save.Oxil.lock"), held from Take until this object goes away. The hold is
// the kernel's lock on the open file, which ends with the process that holds it however that process ends:
// a lock file that no running program holds (left by a program that died, empty, with any contents, from
// another machine) is simply taken over, and a living holder keeps it however long.
class SlotLock {
 public:
  enum class Claim {
    Held,           // this program holds the slot
    HeldByAnother,  // another running program holds it: do not write
    Refused,        // something that is no lock file is in its place, or a lock file this program may not open:
                    // do not write; RefusalReason says what
    Unavailable,    // no lock can be made there (a read-only or missing folder): a write says why it fails
    Retaken,        // the lock file this object held had been removed or replaced, so another program may have
                    // written meanwhile: do not write this time; the slot is held again now
  };

  explicit SlotLock(const FilePath& saveFile);
  // Lets the slot go and removes the lock file.
  ~SlotLock();
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;

  // Takes the lock unless this object holds it already, and then checks that the file it holds is still the one
  // at the lock's path (in the save's folder as it is now). Never waits.
  Claim Take();
  bool IsHeld() const { return file_.IsOpen(); }
  const FilePath& LockFilePath() const { return path_; }

  // After Take said Refused: what is in the lock's place, with the lock's path, for the player.
  const std::string& RefusalReason() const { return refusal_; }

  // True the first time it is asked after this object took the lock, false after that until the lock is
  // taken again: while it is held no other program writes beside the save, so the temporaries that
  // interrupted saves left behind need sweeping up only once.
  bool TakeSweepTurn();

 private:
  Claim Refuse(const char* kind);
  Claim RefuseUnopenable(int error);
  Claim TakeAnew();
  // Whether the file this object holds is the one at the lock's path.
  bool StillInPlace() const;

  FilePath path_;
  FileDescriptor file_;
  std::string refusal_;
  bool sweepDue_ = false;
};

// The file a save to path replaces: path itself, or the file its symbolic links lead to. The lock, the
// temporaries and the previous save all sit beside it.
FilePath ResolvedSaveFile(const FilePath& path);

}  // namespace velmora
