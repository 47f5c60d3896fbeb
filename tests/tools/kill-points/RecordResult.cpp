// A small program for the kill-point tests: adds one lost game of the named building to the table of games played
// at the given path, as the game does when a game ends, and says why when it could not.
#include <iostream>

#include "core/simulation/PlayedGame.h"
#include "storage/ResultsFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: record-result TABLE BUILDING\n";
    return 2;
  }
  velmora::PlayedGame game;
  game.BuildingName = argv[2];
  game.EndYear = 9;
  game.EndMonth = 3;
  game.Cause = {velmora::LossCauseKind::BankFailure, 2};
  game.FinalFunds = -4321;
  game.Floors = 5;
  game.Level = 1;
  game.PlayedOn = "2026-12-13";
  const velmora::RecordedGame recorded = velmora::RecordPlayedGame(argv[1], game);
  for (const std::string& problem : recorded.Table.Problems) std::cerr << problem << '\n';
  return recorded.Recorded ? 0 : 1;
}
