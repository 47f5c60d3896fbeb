// A game session with a fixed seed and a counting listener, for the tests of the building's rules.
#pragma once

#include <string>

#include "state/GameObserver.h"
#include "state/GameSession.h"
#include "state/NewGame.h"
#include "state/RandomSource.h"

struct CountingObserver : velmora::GameObserver {
  void FundsChanged() override { ++fundsChanged; }
  void CompaniesChanged() override { ++companiesChanged; }

  int fundsChanged = 0;
  int companiesChanged = 0;
};

// A fresh game "ビル" / "会社": company 1 is waiting to be placed, level 1, five floors.
struct SessionFixture {
  SessionFixture() { velmora::SetUpNewGame(session, "ビル", "会社"); }

  velmora::Company& Current() {
    return state.Building.Companies[static_cast<std::size_t>(session.CurrentCompany)];
  }

  velmora::GameState state;
  velmora::RandomSource random{12345};
  CountingObserver observer;
  velmora::GameSession session{state, random, observer};
};
