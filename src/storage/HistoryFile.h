// The game's history on disk: Save.history.json beside Save.Oxil, tied to the save it was written with.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <QByteArray>
#include <QString>

#include "core/state/GameHistory.h"
#include "core/state/GameState.h"
#include "storage/FilePath.h"
#include "storage/FileReplace.h"
#include "storage/RegularFile.h"

namespace velmora {

// The history file in the save file's folder, named after the save so that saves sharing a folder (the save and
// the autosaves) each keep their own: Save.Oxil's is "Save.history.json", Autosave-1.Oxil's
// "Autosave-1.history.json", and the previous save's ("Save.Oxil.bak") the same as the save's; a name without the
// ".Oxil" ending gets ".history.json" appended.
FilePath HistoryFilePath(const FilePath& saveFilePath);

// The history the save before it kept: "Save.history.json.bak", the history of "Save.Oxil.bak".
FilePath PreviousHistoryFilePath(const FilePath& saveFilePath);

// The save that a commit replaces and keeps as the previous save: its bytes as they are on disk and its building.
struct ReplacedSave {
  std::span<const std::uint8_t> Bytes;
  std::string BuildingName;
};

// Called by the holder of the slot's lock while a save is committed, after the save's new bytes are on disk in
// their temporary and before they take the save file's place: writes the history as the save is written (a
// temporary flushed and renamed into place, so a failed write leaves the old file whole, and a link in its
// place is replaced, never written through), stamped with the building's name and the SHA-256 of saveBytes.
// When the save being replaced becomes the previous save (`previous`) and the history file in place is its
// history, that history is kept as PreviousHistoryFilePath first. So at every moment each save file beside it
// has its own history in one of the two files. Returns why it failed.
std::optional<FileProblem> CommitHistoryFile(const FilePath& saveFilePath, std::span<const std::uint8_t> saveBytes,
                                             const std::string& buildingName, const GameHistory& history,
                                             const ReplacedSave* previous, WriteCall write);

// Called after the save file at saveFilePath was loaded into loaded: puts in history the history beside it that
// was written with exactly this save (the current history file or the previous one), else one that says it was not
// found (HistoryNotFound: missing, damaged, too large, not a regular file, or another game's). When the system fails a
// read of them (a disk error, too many open files), history is left empty and the reason is returned: the save is then
// not to be played on, since its next save would write its history over with an empty one.
std::optional<std::string> ReadHistoryFile(const FilePath& saveFilePath, const GameState& loaded, GameHistory& history);

// The JSON text of a history and back; nothing when the text is not a well-formed history of that save.
QByteArray HistoryToJson(const GameHistory& history, const std::string& buildingName, const QByteArray& saveHash);
std::optional<GameHistory> HistoryFromJson(const QByteArray& json, const std::string& buildingName,
                                           const QByteArray& saveHash);

}  // namespace velmora
