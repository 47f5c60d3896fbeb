// Game states of every shape a player can reach, made from a seed: the building at each level and floor count,
// companies of every kind, level, genre and status, funds around zero and around each price, a construction under
// way, the last weeks of a fiscal year and of the calendar, games by the gentle set with and without a loan. For
// tests that must hold in every state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "SessionFixture.h"
#include "core/building/FloorLayout.h"
#include "core/companies/Business.h"
#include "core/companies/CompanyTypeChoice.h"
#include "core/state/Balance.h"
#include "core/state/RecordRules.h"

namespace velmora::testing {

// Enough states that every shape above comes up many times.
inline constexpr std::uint64_t GeneratedStateCount = 800;

namespace generated {

inline int Between(std::mt19937_64& random, int least, int most) {
  return std::uniform_int_distribution<int>(least, most)(random);
}

inline bool OneIn(std::mt19937_64& random, int n) { return Between(random, 1, n) == 1; }

// Funds at the edges that matter: below, at and just above zero, at the level-up thresholds, and ordinary sums.
inline Money FundsFor(std::mt19937_64& random) {
  const std::array<Money, 12> edges{-1'000'000,
                                    -1,
                                    0,
                                    1,
                                    99,
                                    100,
                                    2'500,
                                    50'000,
                                    GameRules().FundsForLevelTwo - 1,
                                    GameRules().FundsForLevelTwo,
                                    GameRules().FundsForLevelThree,
                                    std::numeric_limits<Money>::max()};
  if (OneIn(random, 3)) return Between(random, -20'000, 2'000'000);
  return edges[static_cast<std::size_t>(Between(random, 0, static_cast<int>(edges.size()) - 1))];
}

// A company of a foundable kind priced as the creation window prices it, with rooms from none to more than it may
// hold, placed in free rooms of the tenant floors from a random floor up; its status follows its rooms as
// placement would leave it, open or closed at random when it may operate.
inline void AddCompany(GameState& state, std::mt19937_64& random, int entry) {
  const CompanyKind kind = FoundableKinds[static_cast<std::size_t>(Between(random, 0, 2))];
  const int level = Between(random, 1, state.Building.BuildingLevel);
  const int genre = Between(random, 1, GenreCountOf(kind));
  Company company = PreparedCompany(static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(genre), kind);
  company.Name = "会社" + std::to_string(entry);
  const int wanted = Between(random, 0, company.MinRooms * GameRules().MostRoomsPerMinRoom + 1);
  const int slots = RoomsOnFloor(state.Building.BuildingLevel);
  const int firstFloor = Between(random, FirstTenantFloor, state.Building.FloorCount);
  for (int floor = firstFloor; floor <= state.Building.FloorCount && company.Rooms < wanted; ++floor)
    for (int slot = 0; slot < slots && company.Rooms < wanted && company.Rooms < MaxRoomsPerCompany; ++slot) {
      RoomCell& cell = state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
      if (cell.Kind != CompanyKind::None) continue;
      cell = RoomCell{kind, static_cast<std::int16_t>(entry)};
      company.RoomFloors[company.Rooms] = static_cast<std::uint8_t>(floor);
      company.RoomSlots[company.Rooms] = static_cast<std::uint8_t>(slot);
      ++company.Rooms;
    }
  const bool mayOperate =
      company.Rooms >= company.MinRooms && company.Rooms <= company.MinRooms * GameRules().MostRoomsPerMinRoom;
  company.Status = !mayOperate        ? CompanyStatus::CannotOperate
                   : OneIn(random, 2) ? CompanyStatus::Open
                                      : CompanyStatus::Closed;
  company.Expectation = static_cast<std::uint8_t>(OneIn(random, 4) ? MaxExpectation : Between(random, 0, 100));
  company.Profit = Between(random, 0, 5'000);
  state.Building.Companies[static_cast<std::size_t>(entry)] = company;
}

// Lists free rooms for the waiting company 1 as "配置完了" leaves it for the confirmation: in the company's lists but
// not yet in the building, closed when the count lets it operate.
inline void ChooseRoomsOfWaitingCompany(GameState& state, std::mt19937_64& random) {
  Company& company = state.Building.Companies[FirstPlayerCompany];
  const int wanted = Between(random, 0, company.MinRooms * GameRules().MostRoomsPerMinRoom + 1);
  const int slots = RoomsOnFloor(state.Building.BuildingLevel);
  for (int floor = FirstTenantFloor; floor <= state.Building.FloorCount && company.Rooms < wanted; ++floor)
    for (int slot = 0; slot < slots && company.Rooms < wanted; ++slot) {
      if (state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)].Kind != CompanyKind::None)
        continue;
      company.RoomFloors[company.Rooms] = static_cast<std::uint8_t>(floor);
      company.RoomSlots[company.Rooms] = static_cast<std::uint8_t>(slot);
      ++company.Rooms;
    }
  const bool mayOperate =
      company.Rooms >= company.MinRooms && company.Rooms <= company.MinRooms * GameRules().MostRoomsPerMinRoom;
  company.Status = mayOperate ? CompanyStatus::Closed : CompanyStatus::CannotOperate;
}

}  // namespace generated

// Shapes a new game's record (company 1 waiting to be placed, the events of the hundred years rolled) into the
// state numbered seed. The session's current company and floor are left as a new game leaves them, or point at a
// company being placed (its rooms chosen or not).
template <typename Listener>
void ShapeGeneratedState(SessionFixture<Listener>& game, std::uint64_t seed) {
  using namespace generated;
  std::mt19937_64 random(seed);
  BuildingState& building = game.state.Building;
  building.BuildingLevel = static_cast<std::uint8_t>(Between(random, 1, MaxBuildingLevel));
  const int limit = FloorLimit(building.BuildingLevel);
  building.FloorCount =
      static_cast<std::uint8_t>(OneIn(random, 4) ? limit : Between(random, GameRules().StartingFloors, limit));
  building.Funds = FundsFor(random);
  // The last weeks of a fiscal year, and of the calendar, come up often.
  building.Today.Year = static_cast<std::int16_t>(OneIn(random, 5) ? MaxYear : Between(random, 1, MaxYear));
  building.Today.Month =
      static_cast<std::int16_t>(OneIn(random, 3) ? GameRules().FiscalYearEndMonth : Between(random, 1, 12));
  building.Today.Week = static_cast<std::int16_t>(OneIn(random, 2) ? WeeksPerMonth : Between(random, 1, 4));
  if (building.FloorCount < limit && OneIn(random, 4)) {
    building.UnderConstruction = true;
    ScheduleEvent(game.state, 0, 0, static_cast<std::int16_t>(Between(random, 1, 8)),
                  CompletionEvent(building.FloorCount + 1), true);
  }
  // The new game's company 1 stays waiting for its rooms in some states; in the others it is placed too.
  const bool firstWaits = OneIn(random, 3);
  const int companies = Between(random, 0, LastPlayerCompany);
  for (int entry = firstWaits ? FirstPlayerCompany + 1 : FirstPlayerCompany; entry <= companies; ++entry)
    if (!OneIn(random, 6)) AddCompany(game.state, random, entry);
  game.session.CurrentCompany = static_cast<std::int16_t>(firstWaits ? FirstPlayerCompany : Between(random, 0, 26));
  game.session.CurrentFloor = static_cast<std::int16_t>(Between(random, GroundFloor, building.FloorCount));
  // Half the waiting companies have had their rooms chosen and wait for the confirmation.
  if (firstWaits && OneIn(random, 2)) ChooseRoomsOfWaitingCompany(game.state, random);
  // A third are gentle games, at its level-up threshold now and then, half of them repaying a loan.
  if (OneIn(random, 3)) {
    MarkRuleSet(game.state, RuleSet::Gentle);
    PlayBy(RuleSet::Gentle);
    const BalanceRules& gentle = RulesOf(RuleSet::Gentle);
    if (OneIn(random, 3)) building.Funds = gentle.FundsForLevelTwo - Between(random, 0, 1);
    if (OneIn(random, 2)) {
      const int months = Between(random, 1, gentle.LoanRepaymentMonths);
      SetLoan(game.state,
              BankLoan{Between(random, 1, 5000), months, months == gentle.LoanRepaymentMonths && OneIn(random, 2)});
    }
  }
}

}  // namespace velmora::testing
