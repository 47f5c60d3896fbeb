// The month-end tick and 100 years of play of the fullest building a game can reach, each beside its floor:
// the same number of bare generator draws and additions.
#include <benchmark/benchmark.h>

#include "FullBuilding.h"
#include "core/save/RecordCheck.h"
#include "core/simulation/ClockTick.h"
#include "core/state/GameSession.h"

namespace {

using namespace velmora;
using velmora::bench::FullBuilding;

constexpr int TenantRooms = (MaxFloor - FirstTenantFloor + 1) * SlotCount;
// Every profit roll draws once per room of every open company.
constexpr int DrawsPerMonthEnd = TenantRooms;
constexpr int TicksInHundredYears = 100 * MonthsPerYear * WeeksPerMonth;
constexpr int MonthEndsInHundredYears = 100 * MonthsPerYear;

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
