// A small program for the kill-point tests: writes the game of a save file as the next autosave in a folder, with a
// history of one line, as the game's clock does, and says why when it could not.
#include <iostream>

#include "core/state/GameHistory.h"
#include "storage/Autosaves.h"
#include "storage/SaveSlot.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: write-autosave FOLDER GAME HISTORY-LINE\n";
    return 2;
  }
  velmora::GameState state;
  if (const auto refusal = velmora::ReadSaveFile(argv[2], state)) {
    std::cerr << *refusal << '\n';
    return 2;
  }
  velmora::GameHistory history;
  velmora::HistoryEntry line;
  line.Kind = velmora::HistoryKind::Warning;
  line.Date = state.Building.Today;
  line.Text = argv[3];
  history.Entries.push_back(line);
  if (const auto failure = velmora::WriteAutosave(argv[1], state, history)) {
    std::cerr << *failure << '\n';
    return 1;
  }
  return 0;
}
