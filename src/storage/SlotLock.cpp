// The lock that gives one save slot to one running game (or tool) at a time.
#include "storage/SlotLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/language/Translation.h"
#include "storage/FileFailure.h"

namespace velmora {

namespace {

// Enough for any chain a system allows; a loop of links ends here and fails when it is opened.
constexpr int MaxLinkSteps = 40;
// A holder that lets go removes the file; a taker that opened the removed file tries again, this often at most.
constexpr int MaxTakeAttempts = 16;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Who holds the lock, for a person who finds the file: the process number and the program's name.
void WriteHolder(int fd) {
  const std::string holder = std::to_string(::getpid()) + "\n" + program_invocation_short_name + "\n";
  if (::ftruncate(fd, 0) == 0) {
    // Only for people to read: a holder that cannot write it still holds the lock.
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, holder.data(), holder.size(), 0);
  }
}

}  // namespace

FilePath ResolvedSaveFile(const FilePath& path) {
  namespace fs = std::filesystem;
  fs::path file(path.Native());
  std::error_code error;
  for (int step = 0; step < MaxLinkSteps && fs::is_symlink(fs::symlink_status(file, error)); ++step) {
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  const fs::path absolute = fs::absolute(file, error);
  return FilePath((error ? file : absolute).lexically_normal().native());
}

SlotLock::SlotLock(const FilePath& saveFile) : path_(ResolvedSaveFile(saveFile) + ".lock") {}

SlotLock::~SlotLock() {
  // Removed while still held, so that no other program can have locked this file meanwhile; one that opened
  // it just before sees that it was removed and makes a new one. A file that took its place is another's.
  if (file_.IsOpen() && StillInPlace()) ::unlink(path_.c_str());
}

bool SlotLock::StillInPlace() const {
  struct stat held {};
  struct stat named {};
  return ::fstat(file_.Fd(), &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && SameFile(held, named);
}

SlotLock::Claim SlotLock::Refuse(const char* kind) {
  refusal_ = Tr("ロックファイルが{reason}", {{"reason", NotRegularFileReason(kind)}}) + "\n" + path_.Native();
  return Claim::Refused;
}

SlotLock::Claim SlotLock::RefuseUnopenable(int error) {
  refusal_ = Tr("ロックファイルを開けません（{reason}）", {{"reason", FailureReason(error)}}) + "\n" + path_.Native();
  return Claim::Refused;
}

SlotLock::Claim SlotLock::Take() {
  if (!file_.IsOpen()) return TakeAnew();
  if (StillInPlace()) return Claim::Held;
  // Someone removed the lock file, or the folder, or put another file there: the hold locks nothing now.
  file_ = FileDescriptor();
  const Claim again = TakeAnew();
  return again == Claim::Held ? Claim::Retaken : again;
}

SlotLock::Claim SlotLock::TakeAnew() {
  for (int attempt = 0; attempt < MaxTakeAttempts; ++attempt) {
    // Never through a link, never waiting on a pipe in the lock's place.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
      const int error = errno;
      struct stat status {};
      if (::lstat(path_.c_str(), &status) == 0) {
        if (const char* kind = IrregularKindName(status.st_mode)) return Refuse(kind);
        // A lock file of ours that its mode keeps us from opening: its contents mean nothing, so it is made
        // usable again (the link case cannot reach here: it is refused above).
        if (error == EACCES && status.st_uid == ::geteuid() &&
            ::fchmodat(AT_FDCWD, path_.c_str(), 0644, AT_SYMLINK_NOFOLLOW) == 0)
          continue;
        // Another user's lock file (one a run as root left): no lock of ours can be had, so nothing is written.
        return RefuseUnopenable(error);
      }
      return Claim::Unavailable;
    }
    FileDescriptor file(fd);
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) return Claim::Unavailable;
    if (const char* kind = IrregularKindName(opened.st_mode)) return Refuse(kind);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return Claim::HeldByAnother;
      if (errno == EINTR) continue;
      return Claim::Unavailable;
    }
    // A holder that let go between our open and our lock removed the file we locked: it locks nothing now.
    struct stat named {};
    if (::lstat(path_.c_str(), &named) != 0 || !SameFile(named, opened)) continue;
    WriteHolder(fd);
    file_ = std::move(file);
    sweepDue_ = true;
    return Claim::Held;
  }
  return Claim::HeldByAnother;
}

bool SlotLock::TakeSweepTurn() {
  const bool due = sweepDue_ && IsHeld();
  sweepDue_ = false;
  return due;
}

}  // namespace velmora
