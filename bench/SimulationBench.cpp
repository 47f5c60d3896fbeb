// The month-end tick and 100 years of play of a full building, each beside its floor: the same number of bare generator draws and additions.
#include <benchmark/benchmark.h>

#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"
#include "core/state/NewGame.h"

namespace {

using namespace velmora;

// Every profit roll draws once per room of every open company.
constexpr int Companies = LastPlayerCompany;
constexpr int RoomsEach = MaxRoomsPerCompany;
constexpr int DrawsPerMonthEnd = Companies * RoomsEach;
constexpr int TicksInHundredYears = 100 * MonthsPerYear * WeeksPerMonth;
constexpr int MonthEndsInHundredYears = 100 * MonthsPerYear;

// 25 open companies with the most rooms the record holds (the tick never looks at the cells), and an
// empty calendar so that every run draws the same count.
GameState FullBuilding() {
  GameState state;
  RandomSource random(3);
  GameObserver quiet;
  GameSession session(state, random, quiet);
  SetUpNewGame(session, "ビル", "会社");
  state.EventCalendar = EventCalendarTable{};
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    Company& c = state.Building.Companies[static_cast<std::size_t>(i)];
    c.Name = "会社";
    c.Kind = KindHotel;
    c.Genre = 4;
    c.Level = 3;
    c.RoomCost = 500;
    c.MinRooms = 35;
    c.Rooms = RoomsEach;
    c.Status = StatusOpen;
    c.Expectation = 100;
  }
  return state;
}

double BareDraws(RandomSource& random, int count) {
  double sum = 0;
  for (int i = 0; i < count; ++i) sum += random.NextFraction();
  return sum;
}

void BM_MonthEndTick(benchmark::State& bench) {
  GameState state = FullBuilding();
  RandomSource random(7);
  GameObserver quiet;
  GameSession session(state, random, quiet);
  for (auto _ : bench) {
    state.Building.Today = GameDate{50, 6, 4};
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
  RandomSource random(7);
  GameObserver quiet;
  GameState state;
  GameSession session(state, random, quiet);
  for (auto _ : bench) {
    state = start;
    for (int tick = 0; tick < TicksInHundredYears; ++tick) ClockTick(session);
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
