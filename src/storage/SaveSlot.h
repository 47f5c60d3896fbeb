// The one save slot on disk: where the save file lives, and writing and reading it safely.
#pragma once

#include <optional>
#include <string>
#include <unistd.h>

#include "core/state/GameHistory.h"
#include "core/state/GameState.h"
#include "storage/FilePath.h"
#include "storage/FileReplace.h"
#include "storage/SlotLock.h"

namespace velmora {

inline constexpr const char* SaveFileName = "Save.Oxil";

// A file of this name beside the program asks for the games to be saved there: the build folder has one, so that a
// copy run from it keeps its saves beside it; an installed copy has none.
inline constexpr const char* SavesBesideProgramName = "SavesBesideProgram";

// The folder that holds the save file: the program's own folder when a file there asks for it and the player may
// write there, else the player's data folder for the game. An installed copy saves in the data folder whoever runs
// it, an administrator included, so that nothing of a player's is left among the system's files.
FilePath ChooseSaveFolder(const FilePath& programFolder, bool savesBesideProgramAsked, bool programFolderWritable,
                          const FilePath& dataFolder);

// Whether a file beside the program asks for the saves to go there (SavesBesideProgramName).
bool SavesBesideProgramAsked(const FilePath& programFolder);

// Whether a file can be created in the folder (tried, since permission bits do not tell of read-only mounts).
bool IsFolderWritable(const FilePath& folder);

// The player's data folder for the game, ~/.local/share/<application name> (or under XDG_DATA_HOME), as the
// system's bytes: read from the environment, since a home folder whose name is not UTF-8 has no QString.
FilePath DataFolder();

// The save file of this program: ChooseSaveFolder over the program's folder and the data folder.
FilePath SaveFilePath();

// The file a load reads: the one saves go to when it is there, else the other of the two places (a save
// beside an installed program, or one left in the data folder), else the one saves go to.
FilePath ChooseLoadFile(const FilePath& saveFile, const FilePath& besideProgram, const FilePath& inDataFolder);

// ChooseLoadFile over this program's folders.
FilePath LoadFilePath();

// The previous save that each save keeps beside the file it replaces: "Save.Oxil.bak".
FilePath PreviousSavePath(const FilePath& path);

// Where a save puts the file it replaces when that file does not load: "Save.Oxil.damaged".
FilePath DamagedSavePath(const FilePath& path);

// Writes the record to path, through the slot's lock: refused while another running program holds it or
// something that is no lock file is in the lock's place. The new bytes go to a temporary file in the same
// folder that is flushed to disk and renamed over the old file. The old file's bytes are kept as the previous
// save first when they load, else aside as DamagedSavePath; a failed save leaves the file as it was.
// Temporary files of interrupted saves and history writes beside it are removed. Of the folders only the
// last is made. Returns why it failed, for the player.
std::optional<std::string> WriteSaveFile(const FilePath& path, const GameState& state, SlotLock& lock,
                                         WriteCall write = ::write);

// The same, and the game's history with it (HistoryFile.h): the history is committed before the save takes its
// place, so a save interrupted at any moment leaves each save file with its own history; a history that cannot
// be written fails the save, which leaves the save before it and its history as they were.
std::optional<std::string> WriteSaveWithHistory(const FilePath& path, const GameState& state,
                                                const GameHistory& history, SlotLock& lock, WriteCall write = ::write);

// The same with a lock of its own, held for this one write.
std::optional<std::string> WriteSaveFile(const FilePath& path, const GameState& state);

// Reads and checks the record at path, which must be a regular file (or a link to one); a pipe or a device
// is refused without being opened for long. On success it replaces state; otherwise state is untouched and
// the reason is returned, one line without the path.
std::optional<std::string> ReadSaveFile(const FilePath& path, GameState& state);

// The notice for a load refused for `reason`: its one sentence (LoadRefusalSentence), the file on the next line.
std::string LoadFailureText(const FilePath& path, const std::string& reason);

// The question that offers the previous save at `previous` when the save file was refused for `reason`: the
// refusal's sentence, the question with the date the previous save was saved on, and its file on a line of its own.
std::string PreviousSaveQuestion(const std::string& reason, const FilePath& previous);

}  // namespace velmora
