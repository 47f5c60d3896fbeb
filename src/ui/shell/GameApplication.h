// Everything the running program owns once: the game record, the random generator, the bridge that tells the
// windows of changes, and the session that the game's rules work on.
#pragma once

#include <cstdint>

#include "core/state/GameSession.h"
#include "core/state/GameState.h"
#include "core/state/RandomSource.h"
#include "ui/common/GameSignals.h"

namespace velmora::ui {

// Create it after QApplication (the signals are a QObject) and before the main window, which refers to it.
class GameApplication {
 public:
  explicit GameApplication(std::uint64_t seed) : Random(seed), Session(State, Random, Signals) {}
  GameApplication(const GameApplication&) = delete;
  GameApplication& operator=(const GameApplication&) = delete;

  velmora::GameState State;
  velmora::RandomSource Random;
  GameSignals Signals;
  velmora::GameSession Session;
};

}  // namespace velmora::ui
