// The one save slot on disk: where the save file lives, and writing and reading it safely.
#include "storage/SaveSlot.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "core/language/Translation.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveRefusal.h"
#include "storage/FileDescriptor.h"
#include "storage/FileFailure.h"
#include "storage/HistoryFile.h"
#include "storage/RegularFile.h"

namespace velmora {

namespace {

std::string SaveFailure(const std::string& reason, const FilePath& path, bool previousKept) {
  return (previousKept ? Tr("セーブできませんでした。前のセーブはそのまま残っています。")
                       : Tr("セーブできませんでした。")) +
         "\n" + reason + "\n" + path.Native();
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

// The bytes of a save file as a load reads them: no more than the longest record, in a buffer of the file's
// size, so a load neither clears nor touches a megabyte it does not use.
struct SaveBytes {
  std::unique_ptr<std::uint8_t[]> Buffer;
  std::size_t Size = 0;

  std::span<const std::uint8_t> Bytes() const { return {Buffer.get(), Size}; }
};

// Reads the save file at path, which must be a regular file (or a link to one). Why not, for the player.
std::optional<std::string> ReadSaveBytes(const FilePath& path, SaveBytes& read) {
  FileProblem problem;
  auto opened = OpenRegularFile(path, Links::Follow, problem);
  if (!opened) {
    if (problem.Error == ENOENT) return Tr("セーブファイルがありません");
    return problem.Reason();
  }
  // No record is longer than LargestRecordBytes; whatever follows one record is never read.
  const auto wanted = std::min(static_cast<std::size_t>(opened->Size), LargestRecordBytes);
  read.Buffer = std::make_unique_for_overwrite<std::uint8_t[]>(wanted);
  read.Size = 0;
  while (read.Size < wanted) {
    const ssize_t got = ::read(opened->File.Fd(), read.Buffer.get() + read.Size, wanted - read.Size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FailureReason(errno);
    if (got == 0) break;
    read.Size += static_cast<std::size_t>(got);
  }
  return std::nullopt;
}

// A folder of the previous save's name cannot hold the save the next one keeps: said, never emptied.
std::optional<std::string> PreviousSaveBlocked(const FilePath& previous) {
  struct stat status {};
  if (::lstat(previous.c_str(), &status) != 0 || S_ISLNK(status.st_mode)) return std::nullopt;
  const char* kind = IrregularKindName(status.st_mode);
  if (!kind) return std::nullopt;
  return Tr("ひとつ前のセーブを残すファイルが{reason}", {{"reason", NotRegularFileReason(kind)}}) + "\n" +
         previous.Native();
}

}  // namespace

FilePath ChooseSaveFolder(const FilePath& programFolder, bool savesBesideProgramAsked, bool programFolderWritable,
                          const FilePath& dataFolder) {
  return savesBesideProgramAsked && programFolderWritable ? programFolder : dataFolder;
}

bool SavesBesideProgramAsked(const FilePath& programFolder) {
  struct stat status {};
  return ::stat((programFolder / SavesBesideProgramName).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFolderWritable(const FilePath& folder) {
  std::string probe = (folder / "writable-XXXXXX").Native();
  const FileDescriptor file(::mkostemp(probe.data(), O_CLOEXEC));
  if (!file.IsOpen()) return false;
  ::unlink(probe.c_str());
  return true;
}

FilePath DataFolder() {
  // QStandardPaths' rule for the data location, on the environment's bytes: XDG_DATA_HOME when it is an absolute
  // path, else .local/share in the home folder.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  FilePath base;
  if (dataHome != nullptr && dataHome[0] == '/') {
    base = FilePath(dataHome);
  } else {
    const char* home = std::getenv("HOME");
    base = (home != nullptr && home[0] == '/' ? FilePath(home) : FilePath(QDir::homePath())) / ".local/share";
  }
  return base / QFile::encodeName(QCoreApplication::applicationName()).toStdString();
}

namespace {

// The program's folder as the system's bytes (Qt's applicationDirPath reads the same link, but as text).
FilePath ProgramFolder() {
  std::string program(PATH_MAX, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= program.size())
    return FilePath(QCoreApplication::applicationDirPath());
  program.resize(static_cast<std::size_t>(length));
  return FilePath(program).Folder();
}

FilePath InFolder(const FilePath& folder) { return folder / SaveFileName; }

bool EntryExists(const FilePath& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

FilePath SaveFilePath() {
  const FilePath programFolder = ProgramFolder();
  const bool asked = SavesBesideProgramAsked(programFolder);
  // The folder is tried only where a file asks for it: an installed copy never writes a probe among the system's.
  return InFolder(ChooseSaveFolder(programFolder, asked, asked && IsFolderWritable(programFolder), DataFolder()));
}

FilePath ChooseLoadFile(const FilePath& saveFile, const FilePath& besideProgram, const FilePath& inDataFolder) {
  if (EntryExists(saveFile)) return saveFile;
  const FilePath& other = saveFile == besideProgram ? inDataFolder : besideProgram;
  return EntryExists(other) ? other : saveFile;
}

FilePath LoadFilePath() { return ChooseLoadFile(SaveFilePath(), InFolder(ProgramFolder()), InFolder(DataFolder())); }

FilePath PreviousSavePath(const FilePath& path) { return ResolvedSaveFile(path) + ".bak"; }

FilePath DamagedSavePath(const FilePath& path) { return ResolvedSaveFile(path) + ".damaged"; }

namespace {

// A save, with the history written with it when there is one: the history first, under the new bytes' hash, and
// the save's rename last, so that whenever it stops the save file in place has its history beside it.
std::optional<std::string> WriteSave(const FilePath& path, const GameState& state, SlotLock& lock,
                                     const GameHistory* history, WriteCall write) {
  IgnoreFileSizeSignal();
  if (HoldsNoGame(state)) return SaveFailure(NoGameToSaveText, path, false);
  std::vector<std::uint8_t> bytes;
  if (auto refusal = SerializeGameState(state, bytes)) return SaveFailure(*refusal, path, false);

  const FilePath target = ResolvedSaveFile(path);
  struct stat status {};
  bool replacing = false;
  if (::stat(target.c_str(), &status) == 0) {
    // A pipe or a device is never opened for writing, nor replaced by a file of ours.
    if (const char* kind = IrregularKindName(status.st_mode))
      return SaveFailure(NotRegularFileReason(kind), path, false);
    replacing = true;
  }
  if (auto blocked = PreviousSaveBlocked(PreviousSavePath(target))) return SaveFailure(*blocked, path, replacing);
  // Only the save file's own folder is made (the data folder before a first save), as mkdir without -p
  // would: a path whose folders are missing further up is more likely mistyped. One that cannot be made
  // fails below, with its reason.
  if (!replacing) ::mkdir(target.Folder().c_str(), 0777);

  switch (lock.Take()) {
    case SlotLock::Claim::HeldByAnother: return SaveFailure(Tr(SlotInUseText), path, replacing);
    case SlotLock::Claim::Refused: return SaveFailure(lock.RefusalReason(), path, replacing);
    case SlotLock::Claim::Retaken: return SaveFailure(Tr(LockRetakenText), path, replacing);
    case SlotLock::Claim::Held:
      // Holding the slot, no other save can be writing these: they are what interrupted saves left. The
      // first save under the lock sweeps them; none can appear while it stays held.
      if (lock.TakeSweepTurn()) {
        RemoveStaleTemporaries(target);
        RemoveStaleTemporaries(HistoryFilePath(path));
      }
      break;
    case SlotLock::Claim::Unavailable: break;
  }

  // Only a file that loads becomes the previous save, so the previous save is always a game; one that does
  // not (a damaged file, or one the player loaded the previous save instead of) is kept aside by itself.
  KeepOldBytes keep;
  SaveBytes old;
  std::optional<ReplacedSave> previous;
  if (replacing) {
    if (auto failure = ReadSaveBytes(target, old)) return SaveFailure(*failure, path, true);
    auto scratch = std::make_unique<GameState>();
    if (ParseGameState(old.Bytes(), *scratch)) {
      keep.LinkAs = DamagedSavePath(target);
    } else {
      keep.CopyTo = PreviousSavePath(target);
      previous = ReplacedSave{old.Bytes(), scratch->Building.BuildingName};
    }
  }
  BeforeReplacing withHistory;
  std::optional<std::string> historyFailure;
  if (history) {
    withHistory = [&]() -> std::optional<FileProblem> {
      // The save being replaced becomes the previous save only when it is copied there; its history goes with it.
      auto problem =
          CommitHistoryFile(path, bytes, state.Building.BuildingName, *history, previous ? &*previous : nullptr, write);
      if (problem)
        historyFailure = Tr("記録のファイルを書き込めませんでした（{reason}）", {{"reason", problem->Reason()}});
      return problem;
    };
  }
  if (auto problem = ReplaceFile(target, bytes, keep, write, withHistory))
    return SaveFailure(historyFailure ? *historyFailure : problem->Reason(), path, replacing);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteSaveFile(const FilePath& path, const GameState& state, SlotLock& lock,
                                         WriteCall write) {
  return WriteSave(path, state, lock, nullptr, write);
}

std::optional<std::string> WriteSaveWithHistory(const FilePath& path, const GameState& state,
                                                const GameHistory& history, SlotLock& lock, WriteCall write) {
  return WriteSave(path, state, lock, &history, write);
}

std::optional<std::string> WriteSaveFile(const FilePath& path, const GameState& state) {
  SlotLock lock(path);
  return WriteSaveFile(path, state, lock);
}

std::optional<std::string> ReadSaveFile(const FilePath& path, GameState& state) {
  SaveBytes read;
  if (auto failure = ReadSaveBytes(path, read)) return failure;
  return ParseGameState(read.Bytes(), state);
}

std::string LoadFailureText(const FilePath& path, const std::string& reason) {
  return LoadRefusalSentence(reason) + "\n" + path.Native();
}

std::string PreviousSaveQuestion(const std::string& reason, const FilePath& previous) {
  // The previous save keeps the date it was saved on.
  std::string savedOn;
  struct stat status {};
  if (::stat(previous.c_str(), &status) == 0) {
    const QDateTime saved = QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec);
    // TRANSLATORS: a date and time in Qt's format letters (yyyy year, M month, MMM its name, d day, H:mm time)
    const std::string format = Tr("yyyy年M月d日 H:mm");
    savedOn = Tr("（{time} に保存）", {{"time", saved.toString(QString::fromStdString(format)).toStdString()}});
  }
  return LoadRefusalSentence(reason) + "\n" +
         Tr("ひとつ前のセーブ{savedOn}を読み込みますか？", {{"savedOn", savedOn}}) + "\n" + previous.Native();
}

}  // namespace velmora
