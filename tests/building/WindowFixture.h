// A fresh game whose notifications reach the windows through GameSignals, for the window tests.
#pragma once

#include "shell/GameSignals.h"
#include "state/GameSession.h"
#include "state/NewGame.h"
#include "state/RandomSource.h"

// "ビル" / "会社": company 1 waits to be placed on a five-floor building of level 1.
struct WindowFixture {
  WindowFixture() { velmora::SetUpNewGame(session, "ビル", "会社"); }

  velmora::Company& Company(int index) { return state.Building.Companies[static_cast<std::size_t>(index)]; }

  velmora::GameState state;
  velmora::RandomSource random{2024};
  GameSignals gameSignals;
  velmora::GameSession session{state, random, gameSignals};
};
