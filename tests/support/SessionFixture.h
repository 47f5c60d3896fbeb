// The record, a seeded generator, a listener and the session over them, the way every test sets up a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "RecordingObserver.h"
#include "core/actions/NewGameAction.h"
#include "core/state/GameSession.h"
#include "core/state/RandomSource.h"

namespace velmora::testing {

// Asks a fixture for the all-zero record instead of a new game.
struct EmptyRecordTag {};
inline constexpr EmptyRecordTag EmptyRecord{};

// Listener is RecordingObserver for the core's tests, GameSignals for the window tests, or the silent
// GameObserver. Use it as a member, a local or a base of a test fixture.
template <typename Listener = RecordingObserver>
struct SessionFixture {
  // A new game by the game's own rules; "ビル" / "会社" leaves company 1 waiting to be placed on a five-floor
  // building of level 1.
  explicit SessionFixture(std::uint64_t seed = 1, const std::string& building = "ビル",
                          const std::string& company = "会社")
      : random(seed) {
    NewGameAction(building, company).Execute(session);
  }
  // The same new game by another rule set.
  SessionFixture(std::uint64_t seed, RuleSet rules) : random(seed) {
    NewGameAction("ビル", "会社", rules).Execute(session);
  }
  // The rule set in force is the game's own, as for any record without a mark.
  SessionFixture(std::uint64_t seed, EmptyRecordTag) : random(seed) { PlayBy(RuleSet::Standard); }

  Company& Entry(int index) { return state.Building.Companies[static_cast<std::size_t>(index)]; }

  // The one company builder of the tests: a named company "会社<index>" of level 1 (room cost 22, one room
  // needed) with its rooms in slot 0 of the floors from firstFloor up, in the room grid too, as placement and
  // confirmation would leave it. A test sets whatever else it needs on the entry returned.
  Company& AddCompany(int index, CompanyKind kind, std::uint8_t genre, int rooms, CompanyStatus status,
                      int firstFloor = FirstTenantFloor) {
    Company& c = Entry(index);
    c.Name = "会社" + std::to_string(index);
    c.Kind = kind;
    c.Genre = genre;
    c.Level = 1;
    c.RoomCost = 22;
    c.MinRooms = 1;
    c.Status = status;
    c.Rooms = static_cast<std::uint8_t>(rooms);
    // More rooms than floors above firstFloor go on to the next slot of the same floors.
    const int floors = MaxFloor + 1 - firstFloor;
    for (int k = 0; k < rooms; ++k) {
      const auto floor = static_cast<std::uint8_t>(firstFloor + k % floors);
      const auto slot = static_cast<std::uint8_t>(k / floors);
      c.RoomFloors[static_cast<std::size_t>(k)] = floor;
      c.RoomSlots[static_cast<std::size_t>(k)] = slot;
      state.RoomGrid[floor][slot] = RoomCell{kind, static_cast<std::int16_t>(index)};
    }
    return c;
  }
  Company& Current() { return Entry(session.CurrentCompany); }

  GameState state;
  RandomSource random;
  Listener observer;
  GameSession session{state, random, observer};
};

}  // namespace velmora::testing
