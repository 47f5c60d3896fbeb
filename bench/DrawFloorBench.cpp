// Drawing a level-3 floor with no room, one room and all nine rooms framed, beside the floor of any drawing:
// one plain 300 × 300 drawImage.
#include <benchmark/benchmark.h>

#include <memory>

#include <QImage>
#include <QPainter>

#include "core/state/GameSession.h"
#include "ui/building/FloorView.h"

namespace {

using namespace velmora;
using velmora::ui::FloorView;

// A level-3 tenant floor with every kind in its rooms, framed rooms as asked, drawn once before timing so
// that the scaled pictures are made already (as they are after the first drawing in the game).
void DrawLevelThreeFloor(benchmark::State& bench, int framedRooms) {
  auto state = std::make_unique<GameState>();
  state->Building.BuildingLevel = 3;
  state->Building.FloorCount = 100;
  RandomSource random(1);
  GameObserver quiet;
  GameSession session(*state, random, quiet);
  constexpr int floor = 50;
  session.CurrentFloor = floor;
  for (int slot = 0; slot < SlotCount; ++slot) {
    state->RoomGrid[floor][static_cast<std::size_t>(slot)].Kind =
        static_cast<CompanyKind>(slot % (static_cast<int>(LastCompanyKind) + 1));
    // One framed room sits in the middle.
    const bool framed = framedRooms == SlotCount || (framedRooms == 1 && slot == 4);
    session.RoomSelection[floor][static_cast<std::size_t>(slot)] = framed ? 1 : 0;
  }
  FloorView view;
  view.drawFloor(session);
  for (auto _ : bench) {
    view.drawFloor(session);
    benchmark::DoNotOptimize(view.backBuffer().constBits());
  }
}

void BM_DrawFloor(benchmark::State& bench) { DrawLevelThreeFloor(bench, 0); }
BENCHMARK(BM_DrawFloor);

void BM_DrawFloorFramed1(benchmark::State& bench) { DrawLevelThreeFloor(bench, 1); }
BENCHMARK(BM_DrawFloorFramed1);

void BM_DrawFloorFramed9(benchmark::State& bench) { DrawLevelThreeFloor(bench, SlotCount); }
BENCHMARK(BM_DrawFloorFramed9);

// Every pixel of the area written once from a picture of the same size and format, through a painter.
void BM_DrawFloor_Floor(benchmark::State& bench) {
  QImage picture(FloorAreaSize, FloorAreaSize, QImage::Format_RGB32);
  picture.fill(qRgb(192, 192, 192));
  QImage target(FloorAreaSize, FloorAreaSize, QImage::Format_RGB32);
  target.fill(Qt::black);
  for (auto _ : bench) {
    QPainter painter(&target);
    painter.drawImage(0, 0, picture);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_DrawFloor_Floor);

}  // namespace
