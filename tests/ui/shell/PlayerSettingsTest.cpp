// Guards the player's settings file: a regular file (or a link to one) is read and written as before; a pipe, a
// folder, a device or a file too large in its place is neither waited on nor read nor written over, the game goes on
// with its first settings and the player is told once which file it is and what stands there.
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "WindowFixture.h"
#include "ui/shell/PlayerSettings.h"

using namespace velmora::ui;
using velmora::testing::SettingsFolder;

namespace {

// Runs read away from the test's own thread and gives up on it after a few seconds: a read that waits on a pipe
// for ever fails the test rather than holding it.
template <typename Read>
bool FinishesSoon(Read read) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([read, done] {
    read();
    done->set_value();
  }).detach();
  return finished.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

// What is found in the file's place afterwards: its kind and, for a link, where it points.
QString Kind(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return QStringLiteral("link to ") + info.symLinkTarget();
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return QStringLiteral("missing");
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("pipe");
  if (S_ISDIR(status.st_mode)) return QStringLiteral("folder");
  if (S_ISREG(status.st_mode)) return QStringLiteral("file of %1 bytes").arg(status.st_size);
  return QStringLiteral("other");
}

}  // namespace

class PlayerSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    settings_ = std::make_unique<SettingsFolder>(folder_->path());
    QVERIFY(QDir().mkpath(QFileInfo(SettingsFilePath()).path()));
    TakeSettingsRefusal();  // what an earlier case left untold
  }

  void theFileLiesInTheConfigurationFolder() {
    QCOMPARE(SettingsFilePath(), folder_->filePath(QStringLiteral("PlayerSettingsTest/PlayerSettingsTest.conf")));
  }

  void choicesOutlastTheRunInAFileOrThroughALink_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a file") << false;
    QTest::newRow("a link to a file") << true;
  }

  void choicesOutlastTheRunInAFileOrThroughALink() {
    QFETCH(bool, throughLink);
    const QString kept = folder_->filePath(QStringLiteral("kept.conf"));
    if (throughLink) {
      QFile file(kept);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.close();
      QVERIFY(QFile::link(kept, SettingsFilePath()));
    }
    SavePauseOnNoticeSetting(false);
    SaveLanguageSetting(velmora::Language::English);
    SaveWindowPlaceSetting(QStringLiteral("GameLogWindow"), QByteArray("place"));
    QCOMPARE(PauseOnNoticeSetting(), false);
    QCOMPARE(LanguageSetting(), std::optional(velmora::Language::English));
    QCOMPARE(WindowPlaceSetting(QStringLiteral("GameLogWindow")), QByteArray("place"));
    QCOMPARE(TakeSettingsRefusal(), std::nullopt);
    if (throughLink) QVERIFY(QFileInfo(SettingsFilePath()).isSymLink());
  }

  void whatIsNoSettingsFileIsLeftAloneAndToldOnce_data() {
    QTest::addColumn<QString>("thing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a named pipe") << "pipe"
                                  << "名前付きパイプ";
    QTest::newRow("a folder") << "folder"
                              << "フォルダ";
    QTest::newRow("a link to a device") << "device"
                                        << "デバイス";
    QTest::newRow("a file too large") << "large"
                                      << "ファイルが大きすぎます";
  }

  void whatIsNoSettingsFileIsLeftAloneAndToldOnce() {
    QFETCH(QString, thing);
    QFETCH(QString, reason);
    const QString path = SettingsFilePath();
    const QByteArray native = QFile::encodeName(path);
    if (thing == "pipe") QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    if (thing == "folder") QVERIFY(QDir().mkpath(path));
    if (thing == "device") QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    if (thing == "large") {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.write(QByteArray(static_cast<qsizetype>(SettingsSizeLimit) + 1, '#')) > 0);
    }
    const QString before = Kind(path);

    // The game starts with its first settings; the player's choices during the run are not written over it.
    bool pause = false;
    std::optional<velmora::Language> language = velmora::Language::English;
    QByteArray place = "not read";
    QVERIFY2(FinishesSoon([&] {
               pause = PauseOnNoticeSetting();
               language = LanguageSetting();
               place = WindowPlaceSetting(QStringLiteral("GameLogWindow"));
               SavePauseOnNoticeSetting(false);
               SaveLanguageSetting(velmora::Language::English);
               SaveWindowPlaceSetting(QStringLiteral("GameLogWindow"), QByteArray("place"));
             }),
             "the settings waited on what stands in the file's place");
    QCOMPARE(pause, true);
    QCOMPARE(language, std::nullopt);
    QCOMPARE(place, QByteArray());
    QCOMPARE(Kind(path), before);

    // The player is told which file and what it is, once.
    const std::optional<QString> told = TakeSettingsRefusal();
    QVERIFY(told.has_value());
    QVERIFY2(told->contains(path) && told->contains(reason), qPrintable(*told));
    PauseOnNoticeSetting();
    QCOMPARE(TakeSettingsRefusal(), std::nullopt);
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<SettingsFolder> settings_;
};

QTEST_MAIN(PlayerSettingsTest)
#include "PlayerSettingsTest.moc"
