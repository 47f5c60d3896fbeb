// The autosaves in the data folder: the last three games the clock saved by itself, each a whole save with its own
// history, the one written longest ago replaced by the next.
#include "storage/Autosaves.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <tuple>
#include <vector>

#include "storage/SaveSlot.h"
#include "storage/SlotLock.h"

namespace velmora {

namespace {

// What one of the three autosave files holds, as far as choosing among them needs.
struct AutosaveFile {
  FilePath Path;
  bool Present = false;  // something is in its place
  bool Regular = false;  // a regular file, or a link to one
  bool Loads = false;
  timespec Written{};
  GameDate Date;
};

AutosaveFile Examine(const FilePath& path) {
  AutosaveFile file;
  file.Path = path;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return file;
  file.Present = true;
  file.Regular = S_ISREG(status.st_mode);
  file.Written = status.st_mtim;
  auto state = std::make_unique<GameState>();
  if (!ReadSaveFile(path, *state)) {
    file.Loads = true;
    file.Date = state->Building.Today;
  }
  return file;
}

std::vector<AutosaveFile> ExamineAll(const FilePath& folder) {
  std::vector<AutosaveFile> files;
  for (int number = 1; number <= AutosaveCount; ++number) files.push_back(Examine(AutosavePath(folder, number)));
  return files;
}

// Whether a was written before b: by the time of writing, then by the game date.
bool WrittenBefore(const AutosaveFile& a, const AutosaveFile& b) {
  const auto key = [](const AutosaveFile& f) {
    return std::tuple(f.Written.tv_sec, f.Written.tv_nsec, f.Date.Year, f.Date.Month, f.Date.Week);
  };
  return key(a) < key(b);
}

}  // namespace

FilePath AutosavePath(const FilePath& folder, int number) {
  return folder / ("Autosave-" + std::to_string(number) + ".Oxil");
}

FilePath AutosaveFolder() { return DataFolder(); }

FilePath NextAutosavePath(const FilePath& folder) {
  std::vector<AutosaveFile> files = ExamineAll(folder);
  for (const AutosaveFile& file : files)
    if (!file.Present) return file.Path;
  for (const AutosaveFile& file : files)
    if (file.Regular && !file.Loads) return file.Path;
  // Something that is no file (a folder, a pipe) is never written over; only when all three are such does the
  // autosave go to the first, and fail there saying why.
  std::erase_if(files, [](const AutosaveFile& file) { return !file.Loads; });
  if (files.empty()) return AutosavePath(folder, 1);
  return std::min_element(files.begin(), files.end(), WrittenBefore)->Path;
}

std::optional<std::string> WriteAutosave(const FilePath& folder, const GameState& state, const GameHistory& history,
                                         WriteCall write) {
  // The autosaves go to the game's own data folder, which a new account may lack with the folders above it
  // (~/.local/share): all are made. One that cannot be made fails the write below, with its reason.
  std::error_code ignored;
  std::filesystem::create_directories(folder.Native(), ignored);
  const FilePath path = NextAutosavePath(folder);
  SlotLock lock(path);
  return WriteSaveWithHistory(path, state, history, lock, write);
}

std::optional<FoundAutosave> NewestAutosave(const FilePath& folder) {
  std::vector<AutosaveFile> files = ExamineAll(folder);
  std::erase_if(files, [](const AutosaveFile& file) { return !file.Loads; });
  if (files.empty()) return std::nullopt;
  const AutosaveFile& newest = *std::max_element(files.begin(), files.end(), WrittenBefore);
  return FoundAutosave{newest.Path, newest.Date};
}

}  // namespace velmora
