// Replacing a file in one step while keeping its previous bytes beside it, and sweeping up after saves that
// were interrupted.
#include "storage/FileReplace.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/FileDescriptor.h"
#include "storage/FileFailure.h"

namespace velmora {

namespace {

constexpr std::size_t TemporarySuffixLength = 6;

// A temporary file beside target, removed again unless it was renamed into its place.
class Temporary {
 public:
  explicit Temporary(const FilePath& target) : name_(target.Native() + ".XXXXXX") {
    // mkostemp fills the six X with letters and digits, which is what IsTemporaryName looks for.
    const int fd = ::mkostemp(name_.data(), O_CLOEXEC);
    if (fd < 0) error_ = errno;
    file_ = FileDescriptor(fd);
    created_ = fd >= 0;
  }
  ~Temporary() {
    if (created_ && !renamed_) ::unlink(name_.c_str());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  std::optional<int> Error() const { return error_; }
  FileDescriptor& File() { return file_; }

  std::optional<int> RenameTo(const FilePath& path) {
    if (::rename(name_.c_str(), path.c_str()) != 0) return errno;
    renamed_ = true;
    return std::nullopt;
  }

 private:
  std::string name_;
  FileDescriptor file_;
  std::optional<int> error_;
  bool created_ = false;
  bool renamed_ = false;
};

std::optional<int> WriteAll(int fd, const std::uint8_t* data, std::size_t size, WriteCall write) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;  // a write that makes no progress would loop for ever
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return std::nullopt;
}

// Fills the temporary, gives it the mode the file it replaces has (or a new file would get), flushes it to
// disk and closes it, so that a rename can only ever put a whole file in place.
template <typename Fill>
std::optional<int> FillTemporary(Temporary& temporary, mode_t mode, Fill fill) {
  FileDescriptor& file = temporary.File();
  if (::fchmod(file.Fd(), mode) != 0) return errno;
  if (auto error = fill(file.Fd())) return error;
  if (::fdatasync(file.Fd()) != 0) return errno;
  return file.Close();
}

// Copies the open file `from` to `to`, and its date of last change with it: the previous save keeps the
// date it was saved on.
std::optional<int> CopyFile(int from, const struct stat& status, int to, WriteCall write) {
  std::array<std::uint8_t, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    if (auto error = WriteAll(to, buffer.data(), static_cast<std::size_t>(got), write)) return error;
  }
  const timespec times[2] = {status.st_atim, status.st_mtim};
  if (::futimens(to, times) != 0) return errno;
  return std::nullopt;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The rename is on disk only once the folder's entry is; a folder that cannot be flushed is no failure of
// the save, which has already replaced the file.
void FlushFolder(const FilePath& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Gives the file `from` the name `to` as well, replacing what had that name, in one step. The link is made
// under a name of from's temporaries first, so an interrupted attempt is swept up like any other temporary.
std::optional<int> LinkOver(const FilePath& from, const FilePath& to) {
  std::string name = from.Native() + ".XXXXXX";
  if (FileDescriptor reserved(::mkostemp(name.data(), O_CLOEXEC)); !reserved.IsOpen()) return errno;
  // The name was free a moment ago, and only the slot's holder makes these: the link takes it over.
  if (::unlink(name.c_str()) != 0 || ::link(from.c_str(), name.c_str()) != 0 ||
      ::rename(name.c_str(), to.c_str()) != 0) {
    const int error = errno;
    ::unlink(name.c_str());
    return error;
  }
  // When `to` already names the same file, rename succeeds without doing anything and the temporary name
  // stays: it goes now, whichever way the rename went.
  ::unlink(name.c_str());
  return std::nullopt;
}

}  // namespace

bool IsTemporaryName(std::string_view name, std::string_view targetName) {
  if (name.size() != targetName.size() + 1 + TemporarySuffixLength) return false;
  if (!name.starts_with(targetName) || name[targetName.size()] != '.') return false;
  for (std::size_t i = targetName.size() + 1; i < name.size(); ++i) {
    const char c = name[i];
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

void RemoveStaleTemporaries(const FilePath& target) {
  namespace fs = std::filesystem;
  const std::string targetName = target.FileName();
  std::error_code error;
  for (fs::directory_iterator entry(target.Folder().Native(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().native();
    if (!IsTemporaryName(name, targetName)) continue;
    // Links are not followed: only a regular file of that name can be a temporary of ours.
    struct stat status {};
    const std::string path = entry->path().native();
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
  }
}

std::optional<FileProblem> ReplaceFile(const FilePath& target, std::span<const std::uint8_t> bytes,
                                       const KeepOldBytes& keep, WriteCall write,
                                       const BeforeReplacing& beforeReplacing) {
  // The old file is opened once and used for its mode, its date and its bytes. Opened without following a
  // link or waiting: a link in target's place is replaced itself, and only a regular file is replaced at all.
  FileDescriptor old(::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat status {};
  if (!old.IsOpen()) {
    const int error = errno;
    if (error != ENOENT && ::lstat(target.c_str(), &status) == 0 && !S_ISLNK(status.st_mode)) {
      // A socket cannot be opened; anything else that could not be opened is refused with its reason.
      if (const char* kind = IrregularKindName(status.st_mode)) return FileProblem{0, kind};
      return FileProblem{error, nullptr};
    }
  } else if (::fstat(old.Fd(), &status) != 0) {
    return FileProblem{errno, nullptr};
  } else if (const char* kind = IrregularKindName(status.st_mode)) {
    return FileProblem{0, kind};
  }
  const bool replacing = old.IsOpen();
  const mode_t mode = replacing ? (status.st_mode & 07777) : NewFileMode();
  const auto failed = [](int error) { return FileProblem{error, nullptr}; };

  Temporary saved(target);
  if (auto error = saved.Error()) return failed(*error);
  if (auto error = FillTemporary(saved, mode, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size(), write); }))
    return failed(*error);

  if (replacing && keep.CopyTo) {
    Temporary kept(target);
    if (auto error = kept.Error()) return failed(*error);
    if (auto error = FillTemporary(kept, mode, [&](int fd) { return CopyFile(old.Fd(), status, fd, write); }))
      return failed(*error);
    if (auto error = kept.RenameTo(*keep.CopyTo)) return failed(*error);
  }
  // Kept aside where the file system allows a second name (not every one does); the replacement goes on
  // either way, since those bytes are no save the game could load.
  if (replacing && keep.LinkAs) static_cast<void>(LinkOver(target, *keep.LinkAs));
  if (beforeReplacing)
    if (auto problem = beforeReplacing()) return problem;
  if (auto error = saved.RenameTo(target)) return failed(*error);
  FlushFolder(target.Folder());
  return std::nullopt;
}

}  // namespace velmora
