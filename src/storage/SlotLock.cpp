// The lock that gives one save slot to one running game (or tool) at a time.
#include "storage/SlotLock.h"

#include <QFileInfo>
#include <QLockFile>

namespace velmora {

namespace {

// Enough for any chain a system allows; a loop of links ends here and fails when it is opened.
constexpr int MaxLinkSteps = 40;

}  // namespace

QString ResolvedSaveFile(const QString& path) {
  QFileInfo info(path);
  for (int step = 0; step < MaxLinkSteps && info.isSymLink(); ++step) info = QFileInfo(info.symLinkTarget());
  return info.absoluteFilePath();
}

SlotLock::SlotLock(const QString& saveFile)
    : lock_(std::make_unique<QLockFile>(ResolvedSaveFile(saveFile) + QStringLiteral(".lock"))) {
  // A game holds its slot for hours: only a holder that is no longer running makes the lock stale.
  lock_->setStaleLockTime(0);
}

SlotLock::~SlotLock() = default;

SlotLock::Claim SlotLock::Take() {
  if (lock_->isLocked()) return Claim::Held;
  if (lock_->tryLock(0)) {
    sweepDue_ = true;
    return Claim::Held;
  }
  return lock_->error() == QLockFile::LockFailedError ? Claim::HeldByAnother : Claim::Unavailable;
}

bool SlotLock::TakeSweepTurn() {
  const bool due = sweepDue_ && IsHeld();
  sweepDue_ = false;
  return due;
}

bool SlotLock::IsHeld() const { return lock_->isLocked(); }

QString SlotLock::LockFilePath() const { return lock_->fileName(); }

}  // namespace velmora
