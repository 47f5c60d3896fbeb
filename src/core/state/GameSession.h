// Everything the core works on for one running program: the record, the generator, the listener,
// and the values that live beside the record without being saved.
#pragma once

#include <array>
#include <cstdint>

#include "core/state/GameHistory.h"
#include "core/state/GameObserver.h"
#include "core/state/GameState.h"
#include "core/state/RandomSource.h"

namespace velmora {

// The placement marks: floors 0..150 by slots 0..8, each unmarked or selected for the company being placed.
inline constexpr std::size_t MarkedFloorCount = RooftopFloor + 1;
inline constexpr std::uint8_t UnmarkedRoom = 0;
inline constexpr std::uint8_t SelectedRoom = 1;
using RoomSelectionTable = std::array<std::array<std::uint8_t, SlotCount>, MarkedFloorCount>;

// The application owns the record, the generator and the listener; the session only refers to them.
class GameSession {
 public:
  GameSession(GameState& state, RandomSource& random, GameObserver& observer)
      : State(state), Random(random), Observer(observer) {}
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  GameState& State;
  RandomSource& Random;
  GameObserver& Observer;

  // The player's company that CurrentCompany names (entries 1..25), or nothing when it names none: the company
  // being placed and confirmed.
  // The record is referred to, not held, so a const session still names a company that may be changed.
  Company* CurrentPlayerCompany() const {
    if (CurrentCompany < FirstPlayerCompany || CurrentCompany > LastPlayerCompany) return nullptr;
    return &State.Building.Companies[static_cast<std::size_t>(CurrentCompany)];
  }

  // The floor on view is kept from game to game, unless the building now on show has no such floor: then its top
  // floor is shown.
  void KeepFloorOnViewInBuilding() {
    const int floors = State.Building.FloorCount;
    if (CurrentFloor != RooftopFloor && CurrentFloor > floors)
      CurrentFloor = static_cast<std::int16_t>(floors >= GroundFloor ? floors : GroundFloor);
  }

  // Module-level values: not saved, not cleared by a new game.
  bool GameRunning = false;
  std::int16_t CurrentFloor = 0;    // 1 ground floor, 2..FloorCount tenant floors, 150 the rooftop
  std::int16_t CurrentCompany = 0;  // the company being created, placed or edited
  RoomSelectionTable RoomSelection{};
  // What has happened so far; not in the record, but saved beside it.
  GameHistory History;
};

}  // namespace velmora
