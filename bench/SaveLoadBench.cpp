// Saving and loading a game beside their floors: the same file operations with bare calls (temporary files
// written, flushed and renamed, the previous save kept; the file opened, its kind looked up, and read back).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <QString>

#include "core/actions/NewGameAction.h"
#include "core/save/SaveFile.h"
#include "core/state/GameSession.h"
#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"

namespace {

namespace fs = std::filesystem;

// Each measurement works in a folder of its own, as the game's save folder holds little but the save: a save
// looks through its folder for temporaries that interrupted saves left behind.
class BenchFolder {
 public:
  explicit BenchFolder(const char* name)
      : path_(fs::temp_directory_path() / (std::string("velmora-bench-") + std::to_string(::getpid()) + "-" + name)) {
    fs::create_directories(path_);
  }
  ~BenchFolder() { fs::remove_all(path_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  fs::path File(const char* name) const { return path_ / name; }

 private:
  fs::path path_;
};

// A game as it stands after the set-up, with the two names stored in code page 932.
std::unique_ptr<velmora::GameState> SetUpGame() {
  auto state = std::make_unique<velmora::GameState>();
  velmora::RandomSource random(7);
  velmora::GameObserver observer;
  velmora::GameSession session(*state, random, observer);
  velmora::NewGameAction("ベルモラビル", "ベルモラ商事").Execute(session);
  return state;
}

std::vector<std::uint8_t> SavedBytes(const velmora::GameState& state) {
  std::vector<std::uint8_t> bytes;
  velmora::SerializeGameState(state, bytes);
  return bytes;
}

// Saving as the game does: through the slot's lock, which the game takes once and holds, over an earlier save
// that is kept as the previous one.
void BM_Save(benchmark::State& bench) {
  const auto state = SetUpGame();
  const BenchFolder folder("save");
  const QString file = QString::fromStdString(folder.File("Save.Oxil").string());
  velmora::SlotLock lock(file);
  if (velmora::WriteSaveFile(file, *state, lock)) bench.SkipWithError("the first save failed");
  for (auto _ : bench) {
    if (velmora::WriteSaveFile(file, *state, lock)) bench.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_Save);

// Writes bytes to a new file, flushes it to disk and closes it.
bool WriteFlushed(const fs::path& path, const std::uint8_t* bytes, std::size_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, bytes, size) == static_cast<ssize_t>(size) && ::fdatasync(fd) == 0;
  return ::close(fd) == 0 && written;
}

// The file operations of a safe save with plain calls: the new bytes written to a temporary file in the same
// folder and flushed to disk (fdatasync, the flush the save uses); the previous file's bytes read and written
// the same way to a second temporary that is renamed to the ".bak" copy; the first temporary renamed over the
// save file; the folder flushed so that the renames are on disk.
void BM_Save_Floor(benchmark::State& bench) {
  const std::vector<std::uint8_t> bytes = SavedBytes(*SetUpGame());
  const BenchFolder folder("save-floor");
  const fs::path path = folder.File("Save.Oxil");
  const fs::path previous = folder.File("Save.Oxil.bak");
  const fs::path fresh = folder.File("Save.Oxil.new");
  const fs::path kept = folder.File("Save.Oxil.old");
  std::vector<std::uint8_t> old(velmora::LargestRecordBytes);
  if (!WriteFlushed(path, bytes.data(), bytes.size())) bench.SkipWithError("the first plain save failed");
  for (auto _ : bench) {
    bool ok = WriteFlushed(fresh, bytes.data(), bytes.size());
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t got = in >= 0 ? ::read(in, old.data(), old.size()) : -1;
    if (in >= 0) ::close(in);
    ok = ok && got > 0 && WriteFlushed(kept, old.data(), static_cast<std::size_t>(got));
    ok = ok && ::rename(kept.c_str(), previous.c_str()) == 0 && ::rename(fresh.c_str(), path.c_str()) == 0;
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    if (!ok) bench.SkipWithError("the plain save failed");
  }
}
BENCHMARK(BM_Save_Floor);

void BM_Load(benchmark::State& bench) {
  const BenchFolder folder("load");
  const QString file = QString::fromStdString(folder.File("Save.Oxil").string());
  velmora::WriteSaveFile(file, *SetUpGame());
  auto loaded = std::make_unique<velmora::GameState>();
  for (auto _ : bench) {
    if (velmora::ReadSaveFile(file, *loaded)) bench.SkipWithError("the load failed");
    benchmark::DoNotOptimize(loaded->Building.Funds);
  }
}
BENCHMARK(BM_Load);

// The file operations of a safe load with plain calls: the file opened without waiting (a pipe would otherwise
// hold the open), its kind and size looked up on what was opened (only a regular file is read, and no more than
// it holds), its bytes read and the file closed.
void BM_Load_Floor(benchmark::State& bench) {
  const BenchFolder folder("load-floor");
  const fs::path path = folder.File("Save.Oxil");
  velmora::WriteSaveFile(QString::fromStdString(path.string()), *SetUpGame());
  std::vector<std::uint8_t> buffer(velmora::LargestRecordBytes);
  for (auto _ : bench) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status {};
    ssize_t got = 0;
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
      got = ::read(fd, buffer.data(), std::min(static_cast<std::size_t>(status.st_size), buffer.size()));
    if (fd >= 0) ::close(fd);
    if (got <= 0) bench.SkipWithError("the plain read failed");
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_Load_Floor);

}  // namespace
