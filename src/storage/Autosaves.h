// The autosaves in the data folder: the last three games the clock saved by itself, each a whole save with its own
// history, the one written longest ago replaced by the next.
#pragma once

#include <optional>
#include <string>
#include <unistd.h>

#include "core/state/GameHistory.h"
#include "core/state/GameState.h"
#include "storage/FilePath.h"
#include "storage/FileReplace.h"

namespace velmora {

inline constexpr int AutosaveCount = 3;

// The autosave numbered 1 to AutosaveCount in folder: "Autosave-1.Oxil", a name a player finds in a file dialog.
FilePath AutosavePath(const FilePath& folder, int number);

// Where the game's autosaves go: the data folder, never beside the program.
FilePath AutosaveFolder();

// The autosave the next one replaces: the first of the three that is missing, else the first regular file that does
// not load, else the one written longest ago; something that is no file in an autosave's place is passed over. Which is
// newest is read from the files' modification times, not from their game dates: a player who goes back to an older game
// and plays on writes autosaves of earlier dates, and those are the latest play. The game date only breaks a tie
// between equal times (the system's clock for files ticks coarsely).
FilePath NextAutosavePath(const FilePath& folder);

// Writes the game and its history as the next autosave in folder (making the folder itself when it is missing),
// with every rule of a save (WriteSaveWithHistory): committed atomically, under a lock of its own, over a regular
// file only, the replaced autosave kept as its previous save. Returns why it failed, for the player.
std::optional<std::string> WriteAutosave(const FilePath& folder, const GameState& state, const GameHistory& history,
                                         WriteCall write = ::write);

// An autosave that loads, and the game date it was saved at.
struct FoundAutosave {
  FilePath Path;
  GameDate Date;
};

// The newest of the autosaves in folder that loads; nothing when none does.
std::optional<FoundAutosave> NewestAutosave(const FilePath& folder);

}  // namespace velmora
