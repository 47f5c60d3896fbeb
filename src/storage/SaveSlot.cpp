// The one save slot on disk: where the save file lives, and writing and reading it safely.
#include "storage/SaveSlot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <vector>

#include "core/save/SaveFile.h"

namespace velmora {

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

std::string ShownPath(const QString& path) { return Text(QDir::toNativeSeparators(path)); }

}  // namespace

QString ChooseSaveFolder(const QString& programFolder, bool programFolderWritable, const QString& dataFolder) {
  return programFolderWritable ? programFolder : dataFolder;
}

bool IsFolderWritable(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("writable-XXXXXX")));
  return probe.open();
}

QString SaveFilePath() {
  const QString programFolder = QCoreApplication::applicationDirPath();
  const QString folder =
      ChooseSaveFolder(programFolder, IsFolderWritable(programFolder),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  return QDir(folder).filePath(QString::fromLatin1(SaveFileName));
}

std::optional<std::string> WriteSaveFile(const QString& path, const GameState& state) {
  std::vector<std::uint8_t> bytes;
  if (auto refusal = SerializeGameState(state, bytes)) return "セーブできませんでした。\n" + *refusal;

  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder))
    return "セーブできませんでした。\nフォルダを作れません：" + ShownPath(folder);
  QSaveFile file(path);
  const auto failure = [&] {
    return "セーブできませんでした。前のセーブはそのまま残っています。\n" + ShownPath(path) + "\n" +
           Text(file.errorString());
  };
  if (!file.open(QIODevice::WriteOnly)) return failure();
  const auto size = static_cast<qint64>(bytes.size());
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    const auto why = failure();
    file.cancelWriting();
    return why;
  }
  // commit flushes the temporary file to disk before it renames it over the old one.
  if (!file.commit()) return failure();
  return std::nullopt;
}

std::optional<std::string> ReadSaveFile(const QString& path, GameState& state) {
  QFile file(path);
  if (!file.exists()) return "セーブファイルがありません。\n" + ShownPath(path);
  if (!file.open(QIODevice::ReadOnly))
    return "セーブファイルを読み込めません。\n" + ShownPath(path) + "\n" + Text(file.errorString());
  // No record is longer than this; whatever follows one record is never read.
  const QByteArray data = file.read(static_cast<qint64>(LargestRecordBytes));
  if (file.error() != QFileDevice::NoError)
    return "セーブファイルを読み込めません。\n" + ShownPath(path) + "\n" + Text(file.errorString());
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                            static_cast<std::size_t>(data.size()));
  return ParseGameState(bytes, state);
}

}  // namespace velmora
