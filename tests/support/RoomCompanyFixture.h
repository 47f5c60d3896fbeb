// A building with one restaurant in entry 3 (three rooms, room 1 of floors 2 to 4, two needed, expectation 40) and
// the lobby in room 1 of the ground floor, and 1億円 of funds: what opening, closing and consulting act on.
#pragma once

#include "SessionFixture.h"
#include "core/state/GameState.h"

namespace velmora::testing {

class RoomCompanyFixture : public SessionFixture<> {
 protected:
  RoomCompanyFixture() : SessionFixture(7, EmptyRecord) {
    state.Building.Funds = 10000;
    Company& restaurant = AddCompany(3, CompanyKind::Restaurant, 1, 3, CompanyStatus::CannotOperate);
    restaurant.MinRooms = 2;
    restaurant.Expectation = 40;
    Company& lobby = state.Building.Companies[LobbyCompany];
    lobby.Name = "Lobby";
    lobby.Kind = CompanyKind::Lobby;
    lobby.Rooms = 1;
    lobby.MinRooms = 1;
    lobby.Status = CompanyStatus::LobbyOpen;
    state.RoomGrid[GroundFloor][0] = RoomCell{CompanyKind::Lobby, LobbyCompany};
  }
  Company& company() { return state.Building.Companies[3]; }
};

}  // namespace velmora::testing
