// Feeds arbitrary bytes to the save slot through a real file on disk, read by the same slot code the game
// uses: a refused file leaves the record alone; an accepted one is saved over (so the input becomes the
// previous save), and both the new file and the previous save must read back as the accepted record.
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "storage/SaveSlot.h"

namespace {

using velmora::GameState;

QString& Folder() {
  static QString folder = [] {
    std::string name = "/tmp/velmora-slot-fuzz-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    std::atexit([] { QDir(Folder()).removeRecursively(); });
    return QString::fromStdString(name);
  }();
  return folder;
}

void WriteInput(const QString& path, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) std::abort();
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written <= 0) std::abort();
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const GameState untouched = [] {
    GameState state;
    state.Building.BuildingName = "元のゲーム";
    state.Building.Funds = 12345;
    return state;
  }();
  const QString path = QDir(Folder()).filePath(QStringLiteral("Save.Oxil"));
  static velmora::SlotLock lock(path);
  WriteInput(path, data, size);

  auto loaded = std::make_unique<GameState>(untouched);
  if (velmora::ReadSaveFile(path, *loaded)) {
    if (!(*loaded == untouched)) std::abort();  // a refused file changed the running game
    return 0;
  }
  if (velmora::WriteSaveFile(path, *loaded, lock)) std::abort();  // a loaded game could not be saved
  auto reloaded = std::make_unique<GameState>();
  if (velmora::ReadSaveFile(path, *reloaded) || !(*reloaded == *loaded)) std::abort();
  auto previous = std::make_unique<GameState>();
  if (velmora::ReadSaveFile(velmora::PreviousSavePath(path), *previous) || !(*previous == *loaded)) std::abort();
  return 0;
}
