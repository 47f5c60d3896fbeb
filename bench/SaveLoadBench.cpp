// Saving and loading a game beside their floors: the same file operations with bare calls (a temporary file
// written, flushed and renamed; the file read back).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/state/GameSession.h"
#include "core/state/NewGame.h"
#include "core/save/SaveFile.h"
#include "storage/SaveSlot.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFile(const char* name) {
  return fs::temp_directory_path() / (std::string("velmora-bench-") + std::to_string(::getpid()) + "-" + name);
}

// A game as it stands after the set-up, with the two names stored in code page 932.
std::unique_ptr<velmora::GameState> SetUpGame() {
  auto state = std::make_unique<velmora::GameState>();
  velmora::RandomSource random(7);
  velmora::GameObserver observer;
  velmora::GameSession session(*state, random, observer);
  velmora::SetUpNewGame(session, "ベルモラビル", "ベルモラ商事");
  return state;
}

std::vector<std::uint8_t> SavedBytes(const velmora::GameState& state) {
  std::vector<std::uint8_t> bytes;
  velmora::SerializeGameState(state, bytes);
  return bytes;
}

void BM_Save(benchmark::State& bench) {
  const auto state = SetUpGame();
  const fs::path path = BenchFile("save.Oxil");
  const QString file = QString::fromStdString(path.string());
  for (auto _ : bench) {
    if (velmora::WriteSaveFile(file, *state)) bench.SkipWithError("the save failed");
  }
  fs::remove(path);
  fs::remove(path.string() + ".bak");  // each save keeps the one before it
}
BENCHMARK(BM_Save);

// The file operations of a safe save with plain calls: the same bytes written to a temporary file in the same
// folder, flushed to disk with fdatasync (the flush the save uses), closed and renamed over the save file.
void BM_Save_Floor(benchmark::State& bench) {
  const std::vector<std::uint8_t> bytes = SavedBytes(*SetUpGame());
  const fs::path path = BenchFile("floor.Oxil");
  const fs::path temporary = BenchFile("floor.Oxil.new");
  for (auto _ : bench) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fdatasync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) bench.SkipWithError("the plain save failed");
  }
  fs::remove(path);
  fs::remove(temporary);
}
BENCHMARK(BM_Save_Floor);

void BM_Load(benchmark::State& bench) {
  const fs::path path = BenchFile("load.Oxil");
  const QString file = QString::fromStdString(path.string());
  velmora::WriteSaveFile(file, *SetUpGame());
  auto loaded = std::make_unique<velmora::GameState>();
  for (auto _ : bench) {
    if (velmora::ReadSaveFile(file, *loaded)) bench.SkipWithError("the load failed");
    benchmark::DoNotOptimize(loaded->Building.Funds);
  }
  fs::remove(path);
}
BENCHMARK(BM_Load);

// The same file read into memory with open, read and close.
void BM_Load_Floor(benchmark::State& bench) {
  const fs::path path = BenchFile("floor-load.Oxil");
  velmora::WriteSaveFile(QString::fromStdString(path.string()), *SetUpGame());
  std::vector<std::uint8_t> buffer(velmora::LargestRecordBytes);
  for (auto _ : bench) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ssize_t got = 0;
    if (fd >= 0) got = ::read(fd, buffer.data(), buffer.size());
    if (fd >= 0) ::close(fd);
    if (got <= 0) bench.SkipWithError("the plain read failed");
    benchmark::DoNotOptimize(buffer.data());
  }
  fs::remove(path);
}
BENCHMARK(BM_Load_Floor);

}  // namespace
