// Guards the slot's lock: whatever a lock file that no running program holds contains, it is taken over; what
// is no lock file in its place is refused at once, by name, and left alone; a living holder keeps the slot.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ChildProcess.h"
#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"

using namespace velmora;

namespace {

// Seconds a lock attempt may take before the child doing it is stopped: a lock never waits.
constexpr unsigned NoWaitLimit = 5;

class SlotLockTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  QString save = folder.filePath(QStringLiteral("Save.Oxil"));
  QString lockPath = save + QStringLiteral(".lock");
  QByteArray nativeLock = QFile::encodeName(lockPath);

  static GameState Sample(const std::string& name) {
    GameState state;
    state.Building.BuildingName = name;
    state.Building.Funds = 777;
    return state;
  }

  void WriteLock(const QByteArray& bytes) {
    QFile f(lockPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
};

const char* ClaimName(SlotLock::Claim claim) {
  switch (claim) {
    case SlotLock::Claim::Held: return "held";
    case SlotLock::Claim::HeldByAnother: return "held by another";
    case SlotLock::Claim::Refused: return "refused";
    case SlotLock::Claim::Unavailable: return "unavailable";
    case SlotLock::Claim::Retaken: return "retaken";
  }
  return "?";
}

// Whatever a program that died left in the lock file (or a kill left of it: nothing at all), no running
// program holds it, so it is no lock.
TEST_F(SlotLockTest, ALockFileNoRunningProgramHoldsIsTakenOver) {
  const struct {
    const char* what;
    QByteArray contents;
    mode_t mode;
  } cases[] = {
      {"empty, as a kill right after creating it leaves it", "", 0644},
      {"garbage", QByteArray("\xff\xfe not a lock \x01\x02"), 0644},
      {"a dead process on another machine", "4242\nvelmora\nsome-other-host\n", 0644},
      {"a dead process here", "999999999\nvelmora\n", 0644},
      {"unreadable", "4242\n", 0},
  };
  for (const auto& c : cases) {
    WriteLock(c.contents);
    ASSERT_EQ(::chmod(nativeLock.constData(), c.mode), 0);
    {
      SlotLock lock(save);
      EXPECT_STREQ(ClaimName(lock.Take()), "held") << c.what;
      // Held for real: a second taker is kept out.
      SlotLock second(save);
      EXPECT_STREQ(ClaimName(second.Take()), "held by another") << c.what;
      EXPECT_EQ(WriteSaveFile(save, Sample("新しい"), lock), std::nullopt) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(lockPath)) << c.what << ": a holder that lets go removes the lock file";
  }
}

// The kernel's lock ends with its holder however the holder ends: a kill while holding frees the slot.
TEST_F(SlotLockTest, AKilledHolderFreesTheSlot) {
  const auto child = velmora::testing::RunInChild([&] {
    SlotLock lock(save);
    if (lock.Take() != SlotLock::Claim::Held) return std::string("not held");
    ::kill(::getpid(), SIGKILL);
    return std::string("still alive");
  });
  ASSERT_EQ(child.signal, SIGKILL) << child.text;
  ASSERT_TRUE(QFileInfo::exists(lockPath)) << "the killed holder left its file";
  SlotLock lock(save);
  EXPECT_STREQ(ClaimName(lock.Take()), "held");
}

// What is no lock file in the lock's place is never waited on, followed or replaced, and the refusal names it.
TEST_F(SlotLockTest, WhatIsNoLockFileIsRefusedAtOnceByName) {
  const QString notes = folder.filePath(QStringLiteral("notes.txt"));
  {
    QFile f(notes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the player's notes");
  }
  const struct {
    const char* what;
    std::function<bool()> make;
    const char* kind;
  } cases[] = {
      {"a folder", [&] { return QDir().mkpath(lockPath); }, "フォルダ"},
      {"a FIFO", [&] { return ::mkfifo(nativeLock.constData(), 0644) == 0; }, "名前付きパイプ"},
      {"a link to a file", [&] { return QFile::link(notes, lockPath); }, "シンボリックリンク"},
      {"a link to nothing", [&] { return QFile::link(folder.filePath(QStringLiteral("gone")), lockPath); },
       "シンボリックリンク"},
  };
  for (const auto& c : cases) {
    QDir(lockPath).removeRecursively();
    QFile::remove(lockPath);
    ASSERT_TRUE(c.make()) << c.what;
    const auto child = velmora::testing::RunInChild([&] {
      ::alarm(NoWaitLimit);
      SlotLock lock(save);
      const SlotLock::Claim claim = lock.Take();
      return std::string(ClaimName(claim)) + "\n" + lock.RefusalReason() + "\n" +
             WriteSaveFile(save, Sample("新しい")).value_or("saved");
    });
    ASSERT_TRUE(child.exited) << c.what << ": stopped by signal " << child.signal << " (a lock that waits)";
    const std::string refusal = std::string("ロックファイルが通常のファイルではありません（") + c.kind + "です）";
    EXPECT_TRUE(child.text.starts_with("refused\n" + refusal + "\n" + nativeLock.toStdString() + "\n"))
        << c.what << ": " << child.text;
    EXPECT_NE(child.text.find("セーブできませんでした"), std::string::npos) << c.what << ": " << child.text;
    EXPECT_FALSE(QFileInfo::exists(save)) << c.what << ": nothing is saved without the lock";
    EXPECT_FALSE(QFileInfo(lockPath).isFile() && !QFileInfo(lockPath).isSymLink()) << c.what << ": left alone";
  }
  QFile f(notes);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("the player's notes")) << "nothing is written through a link";
}

// A living holder in another process keeps the slot for as long as it runs.
TEST_F(SlotLockTest, ALivingHolderInAnotherProcessKeepsTheSlot) {
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(::pipe(toChild), 0);
  ASSERT_EQ(::pipe(fromChild), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    SlotLock lock(save);
    const char held = lock.Take() == SlotLock::Claim::Held ? 'y' : 'n';
    [[maybe_unused]] const ssize_t told = ::write(fromChild[1], &held, 1);
    char done = 0;
    [[maybe_unused]] const ssize_t heard = ::read(toChild[0], &done, 1);  // holds until the test says so
    ::_exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(fromChild[0], &held, 1), 1);
  EXPECT_EQ(held, 'y');
  {
    SlotLock lock(save);
    EXPECT_STREQ(ClaimName(lock.Take()), "held by another");
  }
  EXPECT_TRUE(QFileInfo::exists(lockPath)) << "a refused taker leaves the holder's file alone";
  ASSERT_EQ(::write(toChild[1], "x", 1), 1);
  int status = 0;
  ::waitpid(pid, &status, 0);
  for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
  SlotLock lock(save);
  EXPECT_STREQ(ClaimName(lock.Take()), "held");
}

// A lock taken from under its holder (its file removed, the whole folder removed, or another file put in its place)
// locks nothing: the holder's next write is refused with a message and the slot taken again, or a second game that
// took it meanwhile keeps it.
TEST_F(SlotLockTest, ALockTakenFromUnderItsHolderStopsTheNextWrite) {
  const struct {
    const char* what;
    std::function<void()> take;
  } cases[] = {
      {"the lock file removed", [&] { QFile::remove(lockPath); }},
      {"the folder removed and made again",
       [&] {
         ASSERT_TRUE(QDir(folder.path()).removeRecursively());
         ASSERT_TRUE(QDir().mkpath(folder.path()));
       }},
      {"another file put in its place",
       [&] {
         const QString other = folder.filePath(QStringLiteral("other"));
         QFile f(other);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.close();
         ASSERT_EQ(::rename(QFile::encodeName(other).constData(), nativeLock.constData()), 0);
       }},
  };
  for (const auto& c : cases) {
    QFile::remove(save);
    SlotLock game(save);
    ASSERT_STREQ(ClaimName(game.Take()), "held") << c.what;
    c.take();
    const auto failure = WriteSaveFile(save, Sample("新しい"), game);
    ASSERT_TRUE(failure) << c.what << ": saved through a lock that locks nothing";
    EXPECT_NE(failure->find("ロックファイルが消されたか置き換えられていた"), std::string::npos) << *failure;
    EXPECT_FALSE(QFileInfo::exists(save)) << c.what;
    // Taken again: a second game is kept out, and the holder's next save goes through.
    SlotLock second(save);
    EXPECT_STREQ(ClaimName(second.Take()), "held by another") << c.what;
    EXPECT_EQ(WriteSaveFile(save, Sample("新しい"), game), std::nullopt) << c.what;
  }

  // A second game took the free slot while the lock file was gone: the first says so, and never removes the
  // second's lock file when it lets go.
  {
    SlotLock game(save);
    ASSERT_STREQ(ClaimName(game.Take()), "held");
    QFile::remove(lockPath);
    SlotLock second(save);
    ASSERT_STREQ(ClaimName(second.Take()), "held");
    EXPECT_STREQ(ClaimName(game.Take()), "held by another");
  }
  SlotLock third(save);
  EXPECT_STREQ(ClaimName(third.Take()), "held");
}

// A lock file this player may not open (another user's, as a run as root leaves one) is refused by name, and
// nothing is saved: the game cannot know that no other game holds it. Shown as another user, since root opens any file.
TEST_F(SlotLockTest, ALockFileThePlayerMayNotOpenIsRefusedByName) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to leave a lock file of another user's";
  constexpr uid_t Nobody = 65534;
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
  WriteLock("1\nvelmora\n");
  ASSERT_EQ(::chmod(nativeLock.constData(), 0600), 0);
  const auto child = velmora::testing::RunInChild([&] {
    if (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) return std::string("could not become another user");
    SlotLock lock(save);
    const std::string claim = ClaimName(lock.Take());
    return claim + "\n" + lock.RefusalReason() + "\n" + WriteSaveFile(save, Sample("新しい"), lock).value_or("saved");
  });
  ASSERT_TRUE(child.exited);
  EXPECT_TRUE(child.text.starts_with("refused\nロックファイルを開けません（アクセスが許可されていません）\n" +
                                     nativeLock.toStdString() + "\n"))
      << child.text;
  EXPECT_NE(child.text.find("セーブできませんでした"), std::string::npos) << child.text;
  EXPECT_FALSE(QFileInfo::exists(save));
}

}  // namespace
