// The record, a seeded generator, a listener and the session over them, the way every test sets up a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "RecordingObserver.h"
#include "core/state/GameSession.h"
#include "core/state/NewGame.h"
#include "core/state/RandomSource.h"

namespace velmora::testing {

// Asks a fixture for the all-zero record instead of a new game.
struct EmptyRecordTag {};
inline constexpr EmptyRecordTag EmptyRecord{};

// Listener is RecordingObserver for the core's tests, GameSignals for the window tests, or the silent
// GameObserver. Use it as a member, a local or a base of a test fixture.
template <typename Listener = RecordingObserver>
struct SessionFixture {
  // A new game; "ビル" / "会社" leaves company 1 waiting to be placed on a five-floor building of level 1.
  explicit SessionFixture(std::uint64_t seed = 1, const std::string& building = "ビル",
                          const std::string& company = "会社")
      : random(seed) {
    SetUpNewGame(session, building, company);
  }
  SessionFixture(std::uint64_t seed, EmptyRecordTag) : random(seed) {}

  Company& Entry(int index) { return state.Building.Companies[static_cast<std::size_t>(index)]; }
  Company& Current() { return Entry(session.CurrentCompany); }

  GameState state;
  RandomSource random;
  Listener observer;
  GameSession session{state, random, observer};
};

}  // namespace velmora::testing
