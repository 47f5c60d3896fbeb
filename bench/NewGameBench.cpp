// A new game's set-up beside its floor: drawing the same 24,000 numbers from the bare generator.
#include <benchmark/benchmark.h>

#include "core/actions/NewGameAction.h"
#include "core/state/GameSession.h"

namespace {

void BM_NewGame(benchmark::State& bench) {
  velmora::GameState state;
  velmora::RandomSource random(7);
  velmora::GameObserver observer;
  velmora::GameSession session(state, random, observer);
  for (auto _ : bench) {
    velmora::NewGameAction("ビル", "会社").Execute(session);
    benchmark::DoNotOptimize(state.EventCalendar);
  }
}
BENCHMARK(BM_NewGame);

// 100 years × 12 months × 4 weeks × 5 codes: one draw each.
void BM_NewGame_Floor(benchmark::State& bench) {
  velmora::RandomSource random(7);
  for (auto _ : bench) {
    double sum = 0;
    for (int i = 0; i < 24000; ++i) sum += random.NextFraction();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_NewGame_Floor);

}  // namespace
