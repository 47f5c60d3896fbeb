// The lock that gives one save slot to one running game (or tool) at a time.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace velmora {

// What the slot says to a second game or tool that would write it.
inline constexpr const char* SlotInUseText = "このセーブファイルは、起動中のほかのゲームが使っています";

// A lock file beside the save file ("Save.Oxil.lock"), held from Take until this object goes away. The lock
// of a process that has died is taken over, however old it is; a living holder keeps it however long.
class SlotLock {
 public:
  enum class Claim {
    Held,           // this program holds the slot
    HeldByAnother,  // another running program holds it: do not write
    Unavailable,    // no lock can be made there (a read-only or missing folder): a write says why it fails
  };

  explicit SlotLock(const QString& saveFile);
  ~SlotLock();
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;

  // Takes the lock unless this object holds it already.
  Claim Take();
  bool IsHeld() const;
  QString LockFilePath() const;

  // True the first time it is asked after this object took the lock, false after that until the lock is
  // taken again: while it is held no other program writes beside the save, so the temporaries that
  // interrupted saves left behind need sweeping up only once.
  bool TakeSweepTurn();

 private:
  std::unique_ptr<QLockFile> lock_;
  bool sweepDue_ = false;
};

// The file a save to path replaces: path itself, or the file its symbolic links lead to. The lock, the
// temporaries and the previous save all sit beside it.
QString ResolvedSaveFile(const QString& path);

}  // namespace velmora
