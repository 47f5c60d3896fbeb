// The one save slot on disk: where the save file lives, and writing and reading it safely.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

inline constexpr const char* SaveFileName = "Save.Oxil";

// The folder that holds the save file: the program's own folder when the player may write there, else the
// player's data folder for the game (an installed copy sits in a folder only an administrator may write).
QString ChooseSaveFolder(const QString& programFolder, bool programFolderWritable, const QString& dataFolder);

// Whether a file can be created in the folder (tried, since permission bits do not tell of read-only mounts).
bool IsFolderWritable(const QString& folder);

// The save file of this program: ChooseSaveFolder over the program's folder and the data folder.
QString SaveFilePath();

// Writes the record to path through a temporary file in the same folder that is flushed to disk and then
// renamed over the old file, so a failed save leaves the previous one whole. Returns why it failed.
std::optional<std::string> WriteSaveFile(const QString& path, const GameState& state);

// Reads and checks the record at path. On success it replaces state; otherwise state is untouched and the
// reason is returned for the player.
std::optional<std::string> ReadSaveFile(const QString& path, GameState& state);

}  // namespace velmora
