// The one save slot on disk: where the save file lives, and writing and reading it safely.
#include "storage/SaveSlot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <memory>
#include <vector>

#include "core/save/SaveFile.h"
#include "storage/FileFailure.h"

namespace velmora {

namespace {

std::string ShownPath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

std::string SaveFailure(const std::string& reason, const QString& path, bool previousKept) {
  return std::string(previousKept ? "セーブできませんでした。前のセーブはそのまま残っています。"
                                  : "セーブできませんでした。") +
         "\n" + reason + "\n" + ShownPath(path);
}

bool EntryExists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Past a file-size limit the system stops the process with SIGXFSZ unless it is ignored; ignored, the write
// fails with EFBIG, which the save reports like any other failed write.
void IgnoreFileSizeSignal() {
  static const bool ignored = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    return true;
  }();
  static_cast<void>(ignored);
}

std::optional<std::string> ReadFailure(int error) {
  if (error == ENOENT) return std::string("セーブファイルがありません");
  return FailureReason(error);
}

}  // namespace

QString ChooseSaveFolder(const QString& programFolder, bool programFolderWritable, const QString& dataFolder) {
  return programFolderWritable ? programFolder : dataFolder;
}

bool IsFolderWritable(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("writable-XXXXXX")));
  return probe.open();
}

namespace {

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString DataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString InFolder(const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(SaveFileName)); }

}  // namespace

QString SaveFilePath() {
  const QString programFolder = ProgramFolder();
  return InFolder(ChooseSaveFolder(programFolder, IsFolderWritable(programFolder), DataFolder()));
}

QString ChooseLoadFile(const QString& saveFile, const QString& besideProgram, const QString& inDataFolder) {
  if (EntryExists(saveFile)) return saveFile;
  const QString& other = saveFile == besideProgram ? inDataFolder : besideProgram;
  return EntryExists(other) ? other : saveFile;
}

QString LoadFilePath() {
  return ChooseLoadFile(SaveFilePath(), InFolder(ProgramFolder()), InFolder(DataFolder()));
}

QString PreviousSavePath(const QString& path) { return ResolvedSaveFile(path) + QStringLiteral(".bak"); }

std::optional<std::string> WriteSaveFile(const QString& path, const GameState& state, SlotLock& lock,
                                         WriteCall write) {
  IgnoreFileSizeSignal();
  if (HoldsNoGame(state)) return SaveFailure(NoGameToSaveText, path, false);
  std::vector<std::uint8_t> bytes;
  if (auto refusal = SerializeGameState(state, bytes)) return SaveFailure(*refusal, path, false);

  const QString target = ResolvedSaveFile(path);
  struct stat status {};
  bool replacing = false;
  if (::stat(QFile::encodeName(target).constData(), &status) == 0) {
    // A pipe or a device is never opened for writing, nor replaced by a file of ours.
    if (const char* kind = IrregularKindName(status.st_mode)) return SaveFailure(NotRegularFileReason(kind), path, false);
    replacing = true;
  }
  // A save that replaces one has its folder already; a folder that cannot be made fails below, with its reason.
  if (!replacing) QDir().mkpath(QFileInfo(target).absolutePath());

  switch (lock.Take()) {
    case SlotLock::Claim::HeldByAnother:
      return SaveFailure(SlotInUseText, path, replacing);
    case SlotLock::Claim::Held:
      // Holding the slot, no other save can be writing these: they are what interrupted saves left. The
      // first save under the lock sweeps them; none can appear while it stays held.
      if (lock.TakeSweepTurn()) RemoveStaleTemporaries(target);
      break;
    case SlotLock::Claim::Unavailable:
      break;
  }
  if (auto error = ReplaceFile(target, bytes, PreviousSavePath(target), write))
    return SaveFailure(FailureReason(*error), path, replacing);
  return std::nullopt;
}

std::optional<std::string> WriteSaveFile(const QString& path, const GameState& state) {
  SlotLock lock(path);
  return WriteSaveFile(path, state, lock);
}

std::optional<std::string> ReadSaveFile(const QString& path, GameState& state) {
  // The open does not wait, for a pipe with no writer would hold it; the kind is checked on what was opened, so
  // no other file can take the save file's place between a check and the open.
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    // A socket cannot be opened at all: it is named like any other odd file.
    struct stat status {};
    if (error != ENOENT && ::stat(native.constData(), &status) == 0)
      if (const char* kind = IrregularKindName(status.st_mode)) return NotRegularFileReason(kind);
    return ReadFailure(error);
  }
  // No record is longer than LargestRecordBytes; whatever follows one record is never read. The buffer takes
  // the file's size, so a load neither clears nor touches a megabyte it does not use.
  std::unique_ptr<std::uint8_t[]> buffer;
  std::size_t filled = 0;
  std::optional<std::string> failure;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    failure = FailureReason(errno);
  } else if (const char* kind = IrregularKindName(status.st_mode)) {
    failure = NotRegularFileReason(kind);
  } else {
    const auto wanted = std::min(static_cast<std::size_t>(status.st_size), LargestRecordBytes);
    buffer = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
    while (filled < wanted) {
      const ssize_t got = ::read(fd, buffer.get() + filled, wanted - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) failure = FailureReason(errno);
      if (got <= 0) break;
      filled += static_cast<std::size_t>(got);
    }
  }
  ::close(fd);
  if (failure) return failure;
  const std::span<const std::uint8_t> bytes(buffer.get(), filled);
  return ParseGameState(bytes, state);
}

std::string LoadFailureText(const QString& path, const std::string& reason) {
  return "セーブファイルを読み込めません（" + reason + "）。\n" + ShownPath(path);
}

std::string PreviousSaveQuestion(const std::string& reason) {
  return "セーブファイルを読み込めません（" + reason + "）。ひとつ前のセーブを読み込みますか？";
}

}  // namespace velmora
