// The game's history on disk: Save.history.json beside the save file, tied to the save it was written with.
#pragma once

#include <optional>
#include <string>

#include <QByteArray>
#include <QString>

#include "core/state/GameHistory.h"
#include "core/state/GameState.h"
#include "storage/FilePath.h"
#include "storage/FileReplace.h"

namespace velmora {

inline constexpr const char* HistoryFileName = "Save.history.json";

// The history file in the save file's folder.
FilePath HistoryFilePath(const FilePath& saveFilePath);

// Called after the save file itself was written, by the holder of the slot's lock: writes the history as the
// save is written (a temporary flushed and renamed into place, so a failed write leaves the old file whole,
// and a link in its place is replaced, never written through), stamped with the building's name and the
// SHA-256 of the save file's bytes as they are on disk now. Returns why it failed, for the player.
std::optional<std::string> WriteHistoryFile(const FilePath& saveFilePath, const GameState& saved,
                                            const GameHistory& history, WriteCall write = ::write);

// Called after the save file was loaded into loaded: the history beside it when it was written with exactly
// this save, else an empty one (missing, unreadable, damaged, too large, not a regular file, or another
// game's).
GameHistory ReadHistoryFile(const FilePath& saveFilePath, const GameState& loaded);

// The JSON text of a history and back; nothing when the text is not a well-formed history of that save.
QByteArray HistoryToJson(const GameHistory& history, const std::string& buildingName, const QByteArray& saveHash);
std::optional<GameHistory> HistoryFromJson(const QByteArray& json, const std::string& buildingName,
                                           const QByteArray& saveHash);

}  // namespace velmora
