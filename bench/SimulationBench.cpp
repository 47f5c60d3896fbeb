// The month-end tick and 100 years of play of the fullest building a game can reach, each beside its floor:
// the same number of bare generator draws and additions.
#include <benchmark/benchmark.h>

#include <string>

#include "core/actions/NewGameAction.h"
#include "core/companies/Business.h"
#include "core/save/RecordCheck.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"

namespace {

using namespace velmora;

// The largest building a game can reach: level 3, 100 floors, so floors 2..100 hold 99 × 9 = 891 tenant rooms,
// all taken by 25 open companies (16 of 36 rooms, 9 of 35), alternately top hotels and offices of level 3.
constexpr int TenantRooms = (MaxFloor - FirstTenantFloor + 1) * SlotCount;
constexpr int Companies = LastPlayerCompany;
// Every profit roll draws once per room of every open company.
constexpr int DrawsPerMonthEnd = TenantRooms;
constexpr int TicksInHundredYears = 100 * MonthsPerYear * WeeksPerMonth;
constexpr int MonthEndsInHundredYears = 100 * MonthsPerYear;

// The record as a game would hold it (the loader would accept it), with an empty calendar so that every run
// draws the same count.
GameState FullBuilding() {
  GameState state;
  RandomSource random(3);
  GameObserver quiet;
  GameSession session(state, random, quiet);
  NewGameAction("ビル", "会社").Execute(session);
  state.EventCalendar = EventCalendarTable{};
  state.Building.BuildingLevel = MaxBuildingLevel;
  state.Building.FloorCount = MaxFloor;
  int room = 0;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    Company& c = state.Building.Companies[static_cast<std::size_t>(i)];
    const bool hotel = i % 2 == 1;
    c.Name = "会社" + std::to_string(i);
    c.Kind = hotel ? CompanyKind::Hotel : CompanyKind::Office;
    c.Genre = hotel ? 4 : 0;
    c.Level = 3;
    c.RoomCost = hotel ? 500 : 540;
    c.MinRooms = hotel ? 35 : 25;
    c.Rooms = static_cast<std::uint8_t>(TenantRooms / Companies + (i <= TenantRooms % Companies ? 1 : 0));
    c.Status = CompanyStatus::Open;
    c.Expectation = 100;
    for (std::size_t k = 0; k < c.Rooms; ++k, ++room) {
      const int floor = FirstTenantFloor + room / SlotCount;
      const int slot = room % SlotCount;
      c.RoomFloors[k] = static_cast<std::uint8_t>(floor);
      c.RoomSlots[k] = static_cast<std::uint8_t>(slot);
      state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] =
          RoomCell{c.Kind, static_cast<std::int16_t>(i)};
    }
  }
  // Funds that carry the room charges of the first months, and this month's profits rolled, so that the game
  // runs all 100 years instead of being lost at the first fiscal-year end.
  state.Building.Funds = 1'000'000'000;
  state.Building.Ledger.LastYearFunds = state.Building.Funds;
  RollMonthlyProfit(session, CompanyScope::AllPlayerCompanies(), 0);
  return state;
}

// Refuses to measure a building that no game could hold.
bool Reachable(benchmark::State& bench, const GameState& state) {
  int rooms = 0;
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i)
    rooms += state.Building.Companies[static_cast<std::size_t>(i)].Rooms;
  if (rooms != TenantRooms || FindInvariantBreach(state)) {
    bench.SkipWithError("the full building is not one a game can hold");
    return false;
  }
  return true;
}

double BareDraws(RandomSource& random, int count) {
  double sum = 0;
  for (int i = 0; i < count; ++i) sum += random.NextFraction();
  return sum;
}

void BM_MonthEndTick(benchmark::State& bench) {
  GameState state = FullBuilding();
  if (!Reachable(bench, state)) return;
  RandomSource random(7);
  GameObserver quiet;
  GameSession session(state, random, quiet);
  for (auto _ : bench) {
    state.Building.Today = GameDate{50, 6, 4};
    state.Building.Funds = 1'000'000'000;
    // Each month end adds to the history; without this it would grow with every iteration.
    session.History.Entries.clear();
    ClockTick(session);
    benchmark::DoNotOptimize(state.Building.Funds);
  }
}
BENCHMARK(BM_MonthEndTick);

void BM_MonthEndTick_Floor(benchmark::State& bench) {
  RandomSource random(7);
  for (auto _ : bench) benchmark::DoNotOptimize(BareDraws(random, DrawsPerMonthEnd));
}
BENCHMARK(BM_MonthEndTick_Floor);

void BM_HundredYears(benchmark::State& bench) {
  const GameState start = [] {
    GameState s = FullBuilding();
    s.Building.Today = GameDate{1, 1, 1};  // 4,800 ticks from here settle the last December
    return s;
  }();
  if (!Reachable(bench, start)) return;
  RandomSource random(7);
  GameObserver quiet;
  GameState state;
  GameSession session(state, random, quiet);
  for (auto _ : bench) {
    state = start;
    session.History.Entries.clear();
    for (int tick = 0; tick < TicksInHundredYears; ++tick) ClockTick(session);
    if (state.Building.Today.Year != MaxYear + 1) bench.SkipWithError("the game ended before its hundred years");
    benchmark::DoNotOptimize(state.Building.Funds);
  }
}
BENCHMARK(BM_HundredYears)->Unit(benchmark::kMillisecond);

void BM_HundredYears_Floor(benchmark::State& bench) {
  RandomSource random(7);
  for (auto _ : bench) benchmark::DoNotOptimize(BareDraws(random, MonthEndsInHundredYears * DrawsPerMonthEnd));
}
BENCHMARK(BM_HundredYears_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
