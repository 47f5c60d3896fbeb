// A new game with the real session and signals, for tests that drive the company windows.
#pragma once

#include <QMdiArea>
#include <string>

#include "SessionFixture.h"
#include "ui/common/GameSignals.h"

// "ベルモア" / "アルファ商事", with an area for the windows to stand in.
struct GameFixture : velmora::testing::SessionFixture<GameSignals> {
  explicit GameFixture(std::uint64_t seed = 5) : SessionFixture(seed, "ベルモア", "アルファ商事") {
    area.resize(1000, 700);
  }

  // A named company with rooms on floor 2 onward, as placement and confirmation would leave it.
  velmora::Company& AddCompany(int index, std::uint8_t kind, std::uint8_t genre, int rooms, std::uint8_t status,
                               int firstFloor = 2) {
    velmora::Company& c = state.Building.Companies[static_cast<std::size_t>(index)];
    c.Name = "会社" + std::to_string(index);
    c.Kind = kind;
    c.Genre = genre;
    c.Level = 1;
    c.RoomCost = 22;
    c.MinRooms = 1;
    c.Status = status;
    c.Rooms = static_cast<std::uint8_t>(rooms);
    for (int k = 0; k < rooms; ++k) {
      const auto floor = static_cast<std::uint8_t>(firstFloor + k);
      c.RoomFloors[static_cast<std::size_t>(k)] = floor;
      c.RoomSlots[static_cast<std::size_t>(k)] = 0;
      state.RoomGrid[floor][0] = velmora::RoomCell{kind, static_cast<std::int16_t>(index)};
    }
    return c;
  }

  QMdiArea area;
};
