// Replacing a file in one step while keeping its previous bytes beside it, and sweeping up after saves that
// were interrupted.
#include "storage/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int TemporarySuffixLength = 6;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// A file opened by this module, closed on every path out.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int Fd() const { return fd_; }
  // Closes now, since close itself may report a failed write (on network file systems).
  std::optional<int> Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) return errno;
    return std::nullopt;
  }

 private:
  int fd_;
};

// A temporary file beside target, removed again unless it was renamed into its place.
class Temporary {
 public:
  explicit Temporary(const QString& target) : name_(Native(target + QStringLiteral(".XXXXXX"))) {
    // mkostemp fills the six X with letters and digits, which is what IsTemporaryName looks for.
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    if (fd_ < 0) error_ = errno;
  }
  ~Temporary() {
    if (fd_ >= 0 && !renamed_) ::unlink(name_.constData());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  std::optional<int> Error() const { return error_; }
  int Fd() const { return fd_; }

  std::optional<int> RenameTo(const QByteArray& path) {
    if (::rename(name_.constData(), path.constData()) != 0) return errno;
    renamed_ = true;
    return std::nullopt;
  }

 private:
  QByteArray name_;
  int fd_ = -1;
  std::optional<int> error_;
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
  OpenFile file(temporary.Fd());
  if (::fchmod(file.Fd(), mode) != 0) return errno;
  if (auto error = fill(file.Fd())) return error;
  if (::fdatasync(file.Fd()) != 0) return errno;
  return file.Close();
}

std::optional<int> CopyFile(const QByteArray& from, int to, WriteCall write) {
  const int fd = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  OpenFile source(fd);
  std::array<std::uint8_t, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(source.Fd(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return std::nullopt;
    if (auto error = WriteAll(to, buffer.data(), static_cast<std::size_t>(got), write)) return error;
  }
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The rename is on disk only once the folder's entry is; a folder that cannot be flushed is no failure of
// the save, which has already replaced the file.
void FlushFolder(const QString& folder) {
  const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool IsTemporaryName(const QString& name, const QString& targetName) {
  if (name.size() != targetName.size() + 1 + TemporarySuffixLength) return false;
  if (!name.startsWith(targetName) || name.at(targetName.size()) != QLatin1Char('.')) return false;
  for (qsizetype i = targetName.size() + 1; i < name.size(); ++i) {
    const QChar c = name.at(i);
    const bool letterOrDigit = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    if (!letterOrDigit) return false;
  }
  return true;
}

void RemoveStaleTemporaries(const QString& target) {
  const QFileInfo info(target);
  const QDir folder = info.absoluteDir();
  const QString targetName = info.fileName();
  // Symbolic links are not followed: only a regular file of that name can be a temporary of ours.
  const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  for (const QString& name : names) {
    if (!IsTemporaryName(name, targetName)) continue;
    const QByteArray path = Native(folder.filePath(name));
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.constData());
  }
}

std::optional<int> ReplaceFile(const QString& target, std::span<const std::uint8_t> bytes,
                               const QString& previous, WriteCall write) {
  const QByteArray targetPath = Native(target);
  struct stat status {};
  const bool replacing = ::stat(targetPath.constData(), &status) == 0;
  const mode_t mode = replacing ? (status.st_mode & 07777) : NewFileMode();

  Temporary saved(target);
  if (auto error = saved.Error()) return error;
  if (auto error = FillTemporary(saved, mode, [&](int fd) { return WriteAll(fd, bytes.data(), bytes.size(), write); }))
    return error;

  if (replacing) {
    Temporary kept(target);
    if (auto error = kept.Error()) return error;
    if (auto error = FillTemporary(kept, mode, [&](int fd) { return CopyFile(targetPath, fd, write); }))
      return error;
    if (auto error = kept.RenameTo(Native(previous))) return error;
  }
  if (auto error = saved.RenameTo(targetPath)) return error;
  FlushFolder(QFileInfo(target).absolutePath());
  return std::nullopt;
}

}  // namespace velmora
