// Feeds arbitrary bytes to the save file loader: it must refuse or accept without fault, leave the record alone
// when it refuses, and a record it accepts must save and load back to the same record and the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/save/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using velmora::GameState;
  static const GameState untouched = [] {
    GameState state;
    state.Building.BuildingName = "元のゲーム";
    state.Building.Funds = 12345;
    return state;
  }();

  auto loaded = std::make_unique<GameState>(untouched);
  if (velmora::ParseGameState({data, size}, *loaded)) {
    if (!(*loaded == untouched)) std::abort();  // a refused file changed the running game
    return 0;
  }

  std::vector<std::uint8_t> saved;
  if (velmora::SerializeGameState(*loaded, saved)) std::abort();  // a loaded game could not be saved
  auto reloaded = std::make_unique<GameState>();
  if (velmora::ParseGameState(saved, *reloaded)) std::abort();  // the game could not load its own save
  if (!(*reloaded == *loaded)) std::abort();
  std::vector<std::uint8_t> savedAgain;
  if (velmora::SerializeGameState(*reloaded, savedAgain) || savedAgain != saved) std::abort();
  return 0;
}
