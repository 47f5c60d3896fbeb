// The table of games played on disk: Results.json in the data folder, one entry for each game that ended.
#pragma once

#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <QByteArray>

#include "core/simulation/PlayedGame.h"
#include "storage/FilePath.h"
#include "storage/FileReplace.h"

namespace velmora {

inline constexpr const char* ResultsFileName = "Results.json";

// The table in the player's data folder, where the save slot lives when the program's folder is not writable.
FilePath ResultsFilePath();

// Where a table that is no table of ours is put aside: "Results.json.damaged".
FilePath DamagedResultsPath(const FilePath& path);

struct ResultsTable {
  std::vector<PlayedGame> Games;  // in the order they were played
  // What the player is told, one sentence each: a damaged table put aside, a table that could not be read or written.
  std::vector<std::string> Problems;
  // False when what is in the table's place could not be read (a link, a pipe, a folder, a failed read): the table
  // shown is empty, and nothing may be written over the file.
  bool Writable = true;
};

// Reads the table at path, only a regular file and never through a link, up to a bound no player's table reaches.
// A missing file is an empty table. A file that is not a well-formed table (not JSON, another format, a field out of
// its range, too large) is renamed to DamagedResultsPath, replacing an older one, and the table starts empty again.
ResultsTable ReadResultsFile(const FilePath& path);

// Reads the table, adds game at its end and commits the table in one step (a temporary flushed and renamed over the
// file, the folder flushed), so that a program stopped at any moment leaves the old table or the new one. Makes the
// table's folder when it is missing (not the folders above it). Writes take turns through a lock file beside the
// table ("Results.json.lock"), whose holder sweeps up the temporaries of interrupted writes. The table returned
// holds the game when Recorded.
struct RecordedGame {
  ResultsTable Table;
  bool Recorded = false;
};
RecordedGame RecordPlayedGame(const FilePath& path, const PlayedGame& game, WriteCall write = ::write);

// The JSON text of a table and back; nothing when the text is not a well-formed table.
QByteArray ResultsToJson(const std::vector<PlayedGame>& games);
std::optional<std::vector<PlayedGame>> ResultsFromJson(const QByteArray& json);

}  // namespace velmora
