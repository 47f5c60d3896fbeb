// A new game with the real session and signals, for tests that drive the company windows.
#pragma once

#include <string>

#include <QMdiArea>

#include "SessionFixture.h"
#include "ui/common/GameSignals.h"

// "ベルモア" / "アルファ商事", with an area for the windows to stand in.
struct GameFixture : velmora::testing::SessionFixture<velmora::ui::GameSignals> {
  explicit GameFixture(std::uint64_t seed = 5) : SessionFixture(seed, "ベルモア", "アルファ商事") {
    area.resize(1000, 700);
  }

  QMdiArea area;
};
