// Guards the save slot on disk: saves replace the old file whole or not at all and keep it as the previous
// save, loads refuse bad files, odd files are refused without blocking, and the folder falls back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ChildProcess.h"
#include "SessionFixture.h"
#include "core/actions/BankLoanAction.h"
#include "core/save/LoadGame.h"
#include "core/save/SaveFile.h"
#include "storage/FileFailure.h"
#include "storage/SaveSlot.h"

// Lists of names read as names in a failure.
void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
namespace velmora {
void PrintTo(const FilePath& path, std::ostream* out) { *out << path.Native(); }
}  // namespace velmora

using namespace velmora;

namespace {

class SaveSlotTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QString path = folder.filePath(QStringLiteral("Save.Oxil"));

  static GameState Sample(const std::string& name) {
    GameState state;
    state.Building.BuildingName = name;
    state.Building.Funds = 777;
    return state;
  }

  static QByteArray FileBytes(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
  }

  static void WriteBytes(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  static QByteArray Serialized(const GameState& state) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(SerializeGameState(state, bytes), std::nullopt);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  }

  // The names in the folder, sorted.
  QStringList Entries() const {
    QStringList names =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
  }
};

bool Contains(const std::optional<std::string>& text, const std::string& part) {
  return text && text->find(part) != std::string::npos;
}

TEST_F(SaveSlotTest, ShorterSaveReplacesTheWholeFile) {
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(WriteSaveFile(path, Sample(std::string(3000, 'L'))), std::nullopt);
  ASSERT_EQ(WriteSaveFile(path, Sample("短")), std::nullopt);
  EXPECT_EQ(static_cast<std::size_t>(FileBytes(path).size()), EmptyRecordBytes + 2);  // no old tail behind it
  GameState loaded;
  ASSERT_EQ(ReadSaveFile(path, loaded), std::nullopt);
  EXPECT_TRUE(loaded == Sample("短"));
  // No temporary and no lock stays behind; the previous save does.
  EXPECT_EQ(Entries(), (QStringList{QStringLiteral("Save.Oxil"), QStringLiteral("Save.Oxil.bak")}));
}

TEST_F(SaveSlotTest, EachSaveKeepsTheBytesItReplacesAsThePreviousSave) {
  const QString previous = PreviousSavePath(path).ToQString();
  EXPECT_EQ(previous, path + QStringLiteral(".bak"));
  ASSERT_EQ(WriteSaveFile(path, Sample("一回目")), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(previous)) << "a first save replaces nothing";

  ASSERT_EQ(WriteSaveFile(path, Sample("二回目")), std::nullopt);
  const QByteArray second = FileBytes(path);
  ASSERT_EQ(WriteSaveFile(path, Sample("三回目")), std::nullopt);
  EXPECT_EQ(FileBytes(previous), second);
  GameState loaded;
  ASSERT_EQ(ReadSaveFile(previous, loaded), std::nullopt);
  EXPECT_TRUE(loaded == Sample("二回目"));
}

// A gentle game kept as the previous save loads as gentle, whatever game was running: the set is in its bytes.
TEST_F(SaveSlotTest, ThePreviousSaveOfAGentleGameLoadsAsGentle) {
  velmora::testing::SessionFixture<GameObserver> gentle(4, RuleSet::Gentle);
  ASSERT_EQ(WriteSaveFile(path, gentle.state), std::nullopt);
  ASSERT_EQ(WriteSaveFile(path, Sample("後のゲーム")), std::nullopt);
  velmora::testing::SessionFixture<GameObserver> running(5);
  GameState loaded;
  ASSERT_EQ(ReadSaveFile(PreviousSavePath(path), loaded), std::nullopt);
  ResumeLoadedGame(running.session, loaded);
  EXPECT_EQ(RuleSetInForce(), RuleSet::Gentle);
  EXPECT_TRUE(BankLends());
}

// The player loaded the previous save because the save file was damaged, then saved: the previous save must
// still be the last good game, and the damaged bytes are kept aside rather than lost.
TEST_F(SaveSlotTest, AFileThatDoesNotLoadNeverBecomesThePreviousSave) {
  const QString previous = PreviousSavePath(path).ToQString();
  const QString damaged = DamagedSavePath(path).ToQString();
  EXPECT_EQ(damaged, path + QStringLiteral(".damaged"));
  ASSERT_EQ(WriteSaveFile(path, Sample("一回目")), std::nullopt);
  ASSERT_EQ(WriteSaveFile(path, Sample("二回目")), std::nullopt);
  const QByteArray good = FileBytes(previous);

  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"foreign bytes", "not a save, but the player's bytes"},
      {"a save cut short", Serialized(Sample("切れた")).left(100)},
      {"a record holding no game", Serialized(GameState{})},
  };
  for (const auto& c : cases) {
    WriteBytes(path, c.bytes);
    ASSERT_EQ(WriteSaveFile(path, Sample("三回目")), std::nullopt) << c.what;
    EXPECT_EQ(FileBytes(previous), good) << c.what;
    EXPECT_EQ(FileBytes(damaged), c.bytes) << c.what;
    GameState loaded;
    ASSERT_EQ(ReadSaveFile(path, loaded), std::nullopt) << c.what;
    EXPECT_TRUE(loaded == Sample("三回目")) << c.what;
  }
  // A good file is the previous save again.
  const QByteArray third = FileBytes(path);
  ASSERT_EQ(WriteSaveFile(path, Sample("四回目")), std::nullopt);
  EXPECT_EQ(FileBytes(previous), third);
}

// Damaged bytes already kept aside under the same file (a link the player made, or one an earlier save made): the
// second name changes nothing, and nothing is left beside the save.
TEST_F(SaveSlotTest, DamagedBytesAlreadyKeptAsideUnderTheSameFileLeaveNothingBehind) {
  const QString damaged = DamagedSavePath(path).ToQString();
  WriteBytes(path, "not a save, but the player's bytes");
  ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(damaged).constData()), 0);
  ASSERT_EQ(WriteSaveFile(path, Sample("新しい")), std::nullopt);
  EXPECT_EQ(Entries(), (QStringList{QStringLiteral("Save.Oxil"), QStringLiteral("Save.Oxil.damaged")}));
  EXPECT_EQ(FileBytes(damaged), QByteArray("not a save, but the player's bytes"));
}

// The previous save keeps the date it was saved on; the question that offers it names it and that date.
TEST_F(SaveSlotTest, TheOfferOfThePreviousSaveNamesItsFileAndDate) {
  ASSERT_EQ(WriteSaveFile(path, Sample("一回目")), std::nullopt);
  const QDateTime savedAt(QDate(2026, 1, 2), QTime(3, 4));
  const timespec times[2] = {{savedAt.toSecsSinceEpoch(), 0}, {savedAt.toSecsSinceEpoch(), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
  ASSERT_EQ(WriteSaveFile(path, Sample("二回目")), std::nullopt);

  const FilePath previous = PreviousSavePath(path);
  EXPECT_EQ(PreviousSaveQuestion("理由", previous),
            "セーブファイルを読み込めません：理由\n"
            "ひとつ前のセーブ（2026年1月2日 3:04 に保存）を読み込みますか？\n" +
                previous.Native());
}

// A folder where the previous save goes is said by its name, in Japanese, and nothing is saved over the game.
TEST_F(SaveSlotTest, AFolderInThePreviousSavesPlaceIsNamed) {
  ASSERT_EQ(WriteSaveFile(path, Sample("古い")), std::nullopt);
  const QByteArray before = FileBytes(path);
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".bak")));
  const auto failure = WriteSaveFile(path, Sample("新しい"));
  EXPECT_TRUE(Contains(failure, "ひとつ前のセーブを残すファイルが通常のファイルではありません（フォルダです）"))
      << failure.value_or("saved");
  EXPECT_TRUE(Contains(failure, (path + QStringLiteral(".bak")).toStdString())) << failure.value_or("saved");
  EXPECT_TRUE(Contains(failure, "前のセーブはそのまま残っています")) << failure.value_or("saved");
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_TRUE(QFileInfo(path + QStringLiteral(".bak")).isDir());
}

// Like mkdir without -p: the save file's own folder is made, a chain of missing folders is not.
TEST_F(SaveSlotTest, OnlyTheLastMissingFolderIsMade) {
  const QString inNewFolder = folder.filePath(QStringLiteral("new/Save.Oxil"));
  EXPECT_EQ(WriteSaveFile(inNewFolder, Sample("新しい")), std::nullopt);
  EXPECT_TRUE(QFileInfo::exists(inNewFolder));

  const auto deeper = WriteSaveFile(folder.filePath(QStringLiteral("a/b/Save.Oxil")), Sample("新しい"));
  EXPECT_TRUE(Contains(deeper, "ファイルかフォルダがありません")) << deeper.value_or("saved");
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("a"))));
}

// File names are bytes: one that is not UTF-8 is saved, loaded and kept under exactly its own name.
TEST_F(SaveSlotTest, AFileNameThatIsNotUtf8KeepsItsBytes) {
  const FilePath odd(QFile::encodeName(folder.path()).toStdString() + "/caf\xe9.Oxil");
  ASSERT_EQ(WriteSaveFile(odd, Sample("一回目")), std::nullopt);
  ASSERT_EQ(WriteSaveFile(odd, Sample("二回目")), std::nullopt);
  struct stat status {};
  EXPECT_EQ(::stat(odd.c_str(), &status), 0);
  EXPECT_EQ(::stat((odd + ".bak").c_str(), &status), 0);
  GameState loaded;
  ASSERT_EQ(ReadSaveFile(odd, loaded), std::nullopt);
  EXPECT_TRUE(loaded == Sample("二回目"));
}

TEST_F(SaveSlotTest, ASymlinkToARegularFileKeepsWorking) {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(QStringLiteral("Real.Oxil"));
  ASSERT_EQ(WriteSaveFile(target, Sample("古い")), std::nullopt);
  const QByteArray before = FileBytes(target);
  ASSERT_TRUE(QFile::link(target, path));

  ASSERT_EQ(WriteSaveFile(path, Sample("新しい")), std::nullopt);
  EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link itself stays";
  GameState loaded;
  ASSERT_EQ(ReadSaveFile(path, loaded), std::nullopt);
  EXPECT_TRUE(loaded == Sample("新しい"));
  // The previous save lives beside the file the save replaced.
  EXPECT_EQ(PreviousSavePath(path), target + QStringLiteral(".bak"));
  EXPECT_EQ(FileBytes(target + QStringLiteral(".bak")), before);
}

TEST_F(SaveSlotTest, FailedSaveKeepsTheOldFile) {
  ASSERT_EQ(WriteSaveFile(path, Sample("古い")), std::nullopt);
  const QByteArray before = FileBytes(path);

  // The folder cannot be created because a file stands in its place (this works as root too).
  const QString blocked = folder.filePath(QStringLiteral("plain-file"));
  WriteBytes(blocked, QByteArray());
  const auto intoFile = WriteSaveFile(blocked + QStringLiteral("/Save.Oxil"), Sample("新しい"));
  EXPECT_TRUE(Contains(intoFile, "セーブできませんでした")) << intoFile.value_or("");
  EXPECT_FALSE(Contains(intoFile, "前のセーブ")) << "there was no previous save to keep";

  // A directory stands where the file should go.
  const QString taken = folder.filePath(QStringLiteral("taken"));
  ASSERT_TRUE(QDir().mkpath(taken));
  EXPECT_TRUE(Contains(WriteSaveFile(taken, Sample("新しい")), "フォルダ"));

  // A text the file cannot hold: nothing is written over the good save.
  EXPECT_TRUE(WriteSaveFile(path, Sample("〜")).has_value());
  // Nor is a record that holds no game.
  EXPECT_TRUE(Contains(WriteSaveFile(path, GameState{}), NoGameToSaveText));
  EXPECT_EQ(FileBytes(path), before);
}

// Writes go to /dev/full, which fails them as a full disk does.
int fullDevice = -1;
ssize_t WriteToFullDisk(int, const void* data, std::size_t size) { return ::write(fullDevice, data, size); }

TEST_F(SaveSlotTest, FullDiskSaysSoAndKeepsTheOldFile) {
  fullDevice = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (fullDevice < 0) GTEST_SKIP() << "no /dev/full here";
  ASSERT_EQ(WriteSaveFile(path, Sample("古い")), std::nullopt);
  const QByteArray before = FileBytes(path);
  const QString fresh = folder.filePath(QStringLiteral("Fresh.Oxil"));
  {
    SlotLock lock(path);
    const auto failure = WriteSaveFile(path, Sample("新しい"), lock, WriteToFullDisk);
    EXPECT_TRUE(Contains(failure, "ディスクの空き容量が足りません")) << failure.value_or("");
    EXPECT_TRUE(Contains(failure, "前のセーブはそのまま残っています")) << failure.value_or("");

    // With no file before it, nothing claims to be kept.
    SlotLock freshLock(fresh);
    const auto first = WriteSaveFile(fresh, Sample("新しい"), freshLock, WriteToFullDisk);
    EXPECT_TRUE(Contains(first, "ディスクの空き容量が足りません")) << first.value_or("");
    EXPECT_FALSE(Contains(first, "前のセーブ")) << first.value_or("");
  }
  ::close(fullDevice);
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("Save.Oxil")}) << "no temporary is left behind";
}

// A real small file system where the system allows this process one (root, or a user namespace): the old
// save fits on it, the new one cannot be written beside it.
TEST_F(SaveSlotTest, AFullFileSystemSaysDiskFullAndKeepsTheOldFile) {
  const QString mountPoint = folder.filePath(QStringLiteral("small-disk"));
  ASSERT_TRUE(QDir().mkpath(mountPoint));
  const QString slot = QDir(mountPoint).filePath(QStringLiteral("Save.Oxil"));
  const auto child = velmora::testing::RunInChild([&] {
    // The mount lives in a namespace of the child's own and goes away with it.
    if (::unshare(CLONE_NEWNS) != 0) return std::string("skip: no mount namespace");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("skip: no private mounts");
    // Ten pages: one save (six pages) fits, a second one beside it does not.
    if (::mount("velmora-test", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=40k") != 0)
      return std::string("skip: no tmpfs");
    if (auto failure = WriteSaveFile(slot, Sample("古い"))) return "first save: " + *failure;
    const QByteArray before = FileBytes(slot);
    const auto failure = WriteSaveFile(slot, Sample("新しい"));
    const bool kept = FileBytes(slot) == before;
    const QStringList left = QDir(mountPoint).entryList(QDir::Files | QDir::Hidden);
    return failure.value_or("saved") + "\n" + (kept ? "kept" : "changed") + "\n" +
           left.join(QLatin1Char(' ')).toStdString();
  });
  ASSERT_TRUE(child.exited);
  if (child.text.starts_with("skip: ")) GTEST_SKIP() << child.text;
  EXPECT_NE(child.text.find("ディスクの空き容量が足りません"), std::string::npos) << child.text;
  EXPECT_NE(child.text.find("前のセーブはそのまま残っています"), std::string::npos) << child.text;
  EXPECT_NE(child.text.find("\nkept\nSave.Oxil"), std::string::npos) << child.text;
  EXPECT_TRUE(child.text.ends_with("\nSave.Oxil")) << "no temporary is left: " << child.text;
}

TEST_F(SaveSlotTest, FileSizeLimitSaysTooLargeAndKeepsTheOldFile) {
  ASSERT_EQ(WriteSaveFile(path, Sample("古い")), std::nullopt);
  const QByteArray before = FileBytes(path);
  // Under a limit smaller than a record the system would stop the process with SIGXFSZ.
  const auto child = velmora::testing::RunInChild([&] {
    const rlimit limit{4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");
    return WriteSaveFile(path, Sample("新しい")).value_or("saved");
  });
  ASSERT_TRUE(child.exited) << "killed by signal " << child.signal;
  EXPECT_NE(child.text.find("ファイルが大きすぎます"), std::string::npos) << child.text;
  EXPECT_NE(child.text.find("前のセーブはそのまま残っています"), std::string::npos) << child.text;
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_EQ(Entries(), QStringList{QStringLiteral("Save.Oxil")});
}

TEST_F(SaveSlotTest, AFolderWithoutAccessSaysAccessIsDenied) {
  ASSERT_EQ(WriteSaveFile(path, Sample("古い")), std::nullopt);
  const QByteArray before = FileBytes(path);
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0), 0);
  // Root passes every permission check: the child gives its rights up first.
  const auto child = velmora::testing::RunInChild([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return std::string("setuid failed");
    GameState state;
    return ReadSaveFile(path, state).value_or("loaded") + "\n" +
           WriteSaveFile(path, Sample("新しい")).value_or("saved");
  });
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0700), 0);
  ASSERT_TRUE(child.exited);
  const std::string denied = "アクセスが許可されていません";
  const auto lineBreak = child.text.find('\n');
  ASSERT_NE(lineBreak, std::string::npos) << child.text;
  EXPECT_NE(child.text.substr(0, lineBreak).find(denied), std::string::npos) << child.text;
  EXPECT_NE(child.text.substr(lineBreak).find(denied), std::string::npos) << child.text;
  EXPECT_EQ(FileBytes(path), before);
}

TEST(FailureReasons, SayWhatHappenedInJapanese) {
  const struct {
    int error;
    const char* reason;
  } cases[] = {
      {ENOSPC, "ディスクの空き容量が足りません"},
      {EDQUOT, "ディスクの空き容量が足りません"},
      {EFBIG, "ファイルが大きすぎます"},
      {EACCES, "アクセスが許可されていません"},
      {EPERM, "アクセスが許可されていません"},
      {EROFS, "読み取り専用のため保存できません"},
      {ENAMETOOLONG, "ファイルの名前が長すぎます"},
      {EISDIR, "同じ名前のフォルダがあります"},
      {ELOOP, "シンボリックリンクをたどれません"},
      {EIO, "ディスクの読み書きに失敗しました"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureReason(c.error), c.reason) << c.error;
  // Any other error in the system's own words.
  EXPECT_FALSE(FailureReason(EXDEV).empty());
  EXPECT_EQ(FailureReason(EXDEV).find("アクセス"), std::string::npos);
}

// A name longer than the system takes is said in Japanese when it is met, not only in the table above.
TEST_F(SaveSlotTest, ANameTooLongIsSaidInJapanese) {
  const QString tooLong = folder.filePath(QString(300, QLatin1Char('x')));
  const auto failure = WriteSaveFile(tooLong, Sample("新しい"));
  EXPECT_TRUE(Contains(failure, "ファイルの名前が長すぎます")) << failure.value_or("saved");
  GameState state;
  EXPECT_TRUE(Contains(ReadSaveFile(tooLong, state), "ファイルの名前が長すぎます"));
}

// Opens a FIFO for writing once a reader waits on it, so a reader that blocked in open() is let go.
void ReleaseReader(const QString& fifo) {
  const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
}

TEST_F(SaveSlotTest, OddFilesAreRefusedAtOnceAndLeftAlone) {
  const QString fifo = folder.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  // A device node of our own where the system allows it, else the system's null device (which only root
  // could replace, and root can make its own).
  QString device = folder.filePath(QStringLiteral("null-device"));
  if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    device = QStringLiteral("/dev/null");
  const QString subfolder = folder.filePath(QStringLiteral("subfolder"));
  ASSERT_TRUE(QDir().mkpath(subfolder));
  // A socket, which cannot even be opened.
  const QString socketPath = folder.filePath(QStringLiteral("socket"));
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketName = QFile::encodeName(socketPath);
  ASSERT_LT(static_cast<std::size_t>(socketName.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketName.constData(), static_cast<std::size_t>(socketName.size()));
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  const struct {
    const char* what;
    QString target;
    const char* kind;
  } cases[] = {
      {"a FIFO", fifo, "名前付きパイプ"},
      {"a device", device, "デバイス"},
      {"a folder", subfolder, "フォルダ"},
      {"a socket", socketPath, "ソケット"},
  };
  for (const auto& c : cases) {
    for (const bool throughLink : {false, true}) {
      const QString slot = throughLink ? folder.filePath(QStringLiteral("Link.Oxil")) : c.target;
      if (throughLink) {
        QFile::remove(slot);
        ASSERT_TRUE(QFile::link(c.target, slot));
      }
      const std::string where = std::string(c.what) + (throughLink ? " through a link" : "");
      auto read = std::async(std::launch::async, [&] {
        GameState state;
        return ReadSaveFile(slot, state);
      });
      if (read.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        ReleaseReader(c.target);
        ADD_FAILURE() << where << ": the load waited";
      }
      const auto refusal = read.get();
      EXPECT_TRUE(Contains(refusal, c.kind)) << where << ": " << refusal.value_or("loaded");

      auto write = std::async(std::launch::async, [&] { return WriteSaveFile(slot, Sample("新しい")); });
      if (write.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        ReleaseReader(c.target);
        ADD_FAILURE() << where << ": the save waited";
      }
      const auto failure = write.get();
      EXPECT_TRUE(Contains(failure, c.kind)) << where << ": " << failure.value_or("saved");
      EXPECT_FALSE(Contains(failure, "前のセーブ")) << where;

      // Nothing was replaced: the pipe is a pipe, the device a device, the link a link.
      struct stat status {};
      ASSERT_EQ(::lstat(QFile::encodeName(c.target).constData(), &status), 0) << where;
      EXPECT_FALSE(S_ISREG(status.st_mode)) << where;
      if (throughLink) {
        EXPECT_TRUE(QFileInfo(slot).isSymLink()) << where;
      }
    }
  }
  ::close(listener);
}

TEST_F(SaveSlotTest, StaleTemporariesAreRemovedAndOtherFilesKept) {
  ASSERT_EQ(WriteSaveFile(path, Sample("古い")), std::nullopt);
  // What interrupted saves leave: the slot's name, a dot and six letters or digits.
  const QStringList stale{QStringLiteral("Save.Oxil.Ab12Cd"), QStringLiteral("Save.Oxil.zzzzzz"),
                          QStringLiteral("Save.Oxil.000000"), QStringLiteral("Save.history.json.Xy34Zw")};
  const QStringList kept{
      QStringLiteral("Save.Oxil.Ab12C"),   QStringLiteral("Save.Oxil.Ab12Cde"), QStringLiteral("Save.Oxil.Ab-2Cd"),
      QStringLiteral("Other.Oxil.Ab12Cd"), QStringLiteral("Save.Oxil"),         QStringLiteral("Save.Oxil.bak"),
      QStringLiteral("notes.txt"),         QStringLiteral("Save.OxilAb12Cd"),   QStringLiteral("Save.history.json")};
  for (const QString& name : stale + kept) {
    if (name != QStringLiteral("Save.Oxil")) WriteBytes(folder.filePath(name), "some bytes");
  }
  // Only regular files are removed: not a folder, a pipe or a link of that name.
  const QStringList odd{QStringLiteral("Save.Oxil.Dir123"), QStringLiteral("Save.Oxil.Fifo12"),
                        QStringLiteral("Save.Oxil.Link12")};
  ASSERT_TRUE(QDir().mkpath(folder.filePath(odd[0])));
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(odd[1])).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("notes.txt")), folder.filePath(odd[2])));

  ASSERT_EQ(WriteSaveFile(path, Sample("新しい")), std::nullopt);
  QStringList expected = kept + odd;
  expected.sort();
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(FileBytes(folder.filePath(QStringLiteral("notes.txt"))), QByteArray("some bytes"));
}

// The game takes the lock when it starts, long before its first save: that save still sweeps.
TEST_F(SaveSlotTest, TheFirstSaveUnderALockTakenEarlierSweeps) {
  SlotLock game(path);
  ASSERT_EQ(game.Take(), SlotLock::Claim::Held);
  const QString stale = folder.filePath(QStringLiteral("Save.Oxil.Ab12Cd"));
  WriteBytes(stale, "some bytes");
  ASSERT_EQ(WriteSaveFile(path, Sample("ビル"), game), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(stale));
}

TEST_F(SaveSlotTest, ALockedSlotIsRefusedByASecondWriter) {
  ASSERT_EQ(WriteSaveFile(path, Sample("一つ目のゲーム")), std::nullopt);
  const QByteArray before = FileBytes(path);
  {
    SlotLock game(path);
    ASSERT_EQ(game.Take(), SlotLock::Claim::Held);
    EXPECT_EQ(game.LockFilePath(), path + QStringLiteral(".lock"));
    const auto refusal = WriteSaveFile(path, Sample("二つ目のゲーム"));
    EXPECT_TRUE(Contains(refusal, SlotInUseText)) << refusal.value_or("saved");
    EXPECT_EQ(FileBytes(path), before);
    // Reading stays allowed.
    GameState loaded;
    EXPECT_EQ(ReadSaveFile(path, loaded), std::nullopt);
    // The holder itself saves.
    EXPECT_EQ(WriteSaveFile(path, Sample("一つ目のゲーム"), game), std::nullopt);
  }
  EXPECT_EQ(WriteSaveFile(path, Sample("二つ目のゲーム")), std::nullopt) << "the slot is free once the game ends";
}

TEST_F(SaveSlotTest, TheLockOfADeadProcessIsTakenOver) {
  // A child takes the slot and dies without letting it go.
  const auto child = velmora::testing::RunInChild([&] {
    auto* lock = new SlotLock(path);  // never destroyed: the lock file stays
    return std::string(lock->Take() == SlotLock::Claim::Held ? "held" : "not held");
  });
  ASSERT_EQ(child.text, "held");
  ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral(".lock")));
  SlotLock game(path);
  EXPECT_EQ(game.Take(), SlotLock::Claim::Held);
}

TEST_F(SaveSlotTest, BadFilesAreRefusedWithTheirReason) {
  const QByteArray good = Serialized(Sample("ビル"));
  const auto level4 = [&] {
    QByteArray b = good;
    b[9295 + 2 + 4] = 4;  // BuildingLevel after Reserved1 and the 4-byte name
    return b;
  }();
  const auto company27 = [&] {
    QByteArray b = good;
    b[3 * 2] = 2;  // floor 2, slot 0
    b[3 * 2 + 1] = 27;
    return b;
  }();
  const struct {
    const char* what;
    std::optional<QByteArray> contents;  // nothing: no file at all
    const char* reason;
  } cases[] = {
      {"missing", std::nullopt, "セーブファイルがありません"},
      {"short", good.left(100), "短すぎ"},
      {"level 4", level4, "レベル"},
      {"company 27", company27, "会社番号"},
      // What saving before any game once wrote over a saved game holds no game.
      {"all zero", Serialized(GameState{}), "ゲームが入っていません"},
  };
  for (const auto& c : cases) {
    QFile::remove(path);
    if (c.contents) WriteBytes(path, *c.contents);
    GameState running = Sample("今のゲーム");
    const GameState before = running;
    const auto refusal = ReadSaveFile(path, running);
    EXPECT_TRUE(Contains(refusal, c.reason)) << c.what << ": " << refusal.value_or("loaded");
    EXPECT_TRUE(running == before) << c.what;
  }
  EXPECT_EQ(LoadFailureText(path, NoGameInFileText),
            "セーブファイルを読み込めません：ゲームを始める前に保存されたファイルです\n" + path.toStdString());
}

TEST(SaveFolder, SavesBesideTheProgramOnlyWhereAFileThereAsksForIt) {
  const QString program = QStringLiteral("/opt/velmora/bin");
  const QString data = QStringLiteral("/home/player/.local/share/velmora");
  // A copy run from its build folder saves beside itself; an installed one in the data folder, even where it could
  // write beside itself (run by an administrator), and a read-only folder that asks is not written either.
  EXPECT_EQ(ChooseSaveFolder(program, true, true, data), program);
  EXPECT_EQ(ChooseSaveFolder(program, false, true, data), data);
  EXPECT_EQ(ChooseSaveFolder(program, true, false, data), data);
  EXPECT_EQ(ChooseSaveFolder(program, false, false, data), data);

  QTemporaryDir writable;
  EXPECT_TRUE(IsFolderWritable(writable.path()));
  EXPECT_FALSE(IsFolderWritable(writable.filePath(QStringLiteral("missing"))));
  EXPECT_TRUE(QDir(writable.path()).isEmpty()) << "the probe leaves nothing behind";

  // Only a regular file asks.
  EXPECT_FALSE(SavesBesideProgramAsked(writable.path()));
  ASSERT_TRUE(QDir(writable.path()).mkdir(QString::fromLatin1(SavesBesideProgramName)));
  EXPECT_FALSE(SavesBesideProgramAsked(writable.path())) << "a folder of that name";
  ASSERT_TRUE(QDir(writable.path()).rmdir(QString::fromLatin1(SavesBesideProgramName)));
  QFile marker(writable.filePath(QString::fromLatin1(SavesBesideProgramName)));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  EXPECT_TRUE(SavesBesideProgramAsked(writable.path()));
}

TEST(SaveFolder, LoadFindsASaveBesideTheProgramOrInTheDataFolder) {
  QTemporaryDir program, data;
  const QString beside = program.filePath(QStringLiteral("Save.Oxil"));
  const QString inData = data.filePath(QStringLiteral("Save.Oxil"));
  const auto create = [](const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  // An installed program saves into the data folder; with nothing there, the save beside it is found.
  EXPECT_EQ(ChooseLoadFile(inData, beside, inData), inData) << "neither: where a save would go";
  create(beside);
  EXPECT_EQ(ChooseLoadFile(inData, beside, inData), beside);
  EXPECT_EQ(ChooseLoadFile(beside, beside, inData), beside);
  // A program that saves beside itself finds one left in the data folder.
  QFile::remove(beside);
  create(inData);
  EXPECT_EQ(ChooseLoadFile(beside, beside, inData), inData);
  // Both there: the one this program's saves go to, so a save is never followed by loading an older game.
  create(beside);
  EXPECT_EQ(ChooseLoadFile(inData, beside, inData), inData);
  EXPECT_EQ(ChooseLoadFile(beside, beside, inData), beside);
}

// A home folder whose name is not UTF-8: the data folder keeps its bytes, so the game saves and loads there and makes
// no second folder with a replacement character in its name.
TEST(SaveFolder, ADataFolderWhoseNameIsNotUtf8KeepsItsBytes) {
  QTemporaryDir root;
  const std::string home = QFile::encodeName(root.path()).toStdString() + "/player\xff\xfe";
  ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
  const QByteArray homeBefore = qgetenv("HOME");
  const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
  const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
  const FilePath data = DataFolder();
  ::setenv("HOME", homeBefore.constData(), 1);
  if (hadDataHome) ::setenv("XDG_DATA_HOME", dataHomeBefore.constData(), 1);

  EXPECT_EQ(data.Native(), home + "/.local/share/Velmora");
  ASSERT_EQ(::mkdir((home + "/.local").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((home + "/.local/share").c_str(), 0755), 0);
  const FilePath save = data / SaveFileName;
  GameState game;
  game.Building.BuildingName = "ビル";
  EXPECT_EQ(WriteSaveFile(save, game), std::nullopt);
  GameState loaded;
  EXPECT_EQ(ReadSaveFile(save, loaded), std::nullopt);
  EXPECT_EQ(loaded.Building.BuildingName, "ビル");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(QFile::encodeName(root.path()).toStdString()))
    names.push_back(entry.path().filename().native());
  EXPECT_EQ(names, std::vector<std::string>{"player\xff\xfe"}) << "no second folder beside the home folder";
}

}  // namespace
