// The rules every game record keeps, checked before a loaded record replaces the running game.
#include "core/save/RecordCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/state/Balance.h"

namespace velmora {

namespace {

std::string Numbered(const char* what, int number, const char* rest) {
  return std::string(what) + std::to_string(number) + rest;
}

std::optional<std::string> BuildingBreach(const BuildingState& building) {
  if (building.BuildingLevel > MaxBuildingLevel) return std::string("ビルのレベルが3を超えています");
  if (building.FloorCount > MaxFloor) return std::string("ビルの階数が100を超えています");
  if (building.UnderConstruction != FlagTrue && building.UnderConstruction != FlagFalse)
    return std::string("工事中の印が正しくありません");
  const GameDate& today = building.Today;
  // A date is all zero before any game, a week of the calendar during one, or year 101, month 1, week 1
  // where the calendar stops once the last December has been settled. Any other date would leave the
  // clock standing still without a word.
  const bool beforeAnyGame = today == GameDate{};
  const bool pastLastYear = today == GameDate{MaxYear + 1, 1, 1};
  if (!beforeAnyGame && !InCalendar(today) && !pastLastYear) return std::string("日付が正しくありません");
  for (int index = 0; index < CompanyEntries; ++index) {
    const Company& company = building.Companies[static_cast<std::size_t>(index)];
    if (company.Kind > KindOffice) return Numbered("会社", index, "の種類が正しくありません");
    if (company.Level > MaxBuildingLevel) return Numbered("会社", index, "のレベルが3を超えています");
    if (company.Status > StatusLobbyOpen) return Numbered("会社", index, "の状態が正しくありません");
    if (company.Expectation > 100) return Numbered("会社", index, "の期待度が100を超えています");
  }
  return std::nullopt;
}

const RoomCell& CellAt(const GameState& state, int floor, int slot) {
  return state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
}

// The lobby's list keeps floor 0, slot 0 while its cell is the ground floor's slot 0.
bool IsLobbyListing(int index, int floor, int slot) { return index == LobbyCompany && floor == 0 && slot == 0; }

std::optional<std::string> RoomListBreach(const GameState& state) {
  for (int index = 0; index < CompanyEntries; ++index) {
    const Company& company = state.Building.Companies[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < company.Rooms; ++k) {
      int floor = company.RoomFloors[k];
      int slot = company.RoomSlots[k];
      if (IsLobbyListing(index, floor, slot)) {
        floor = GroundFloor;
        slot = 0;
      }
      if (floor < GroundFloor || floor > MaxFloor) return Numbered("会社", index, "の部屋の階が1から100の外です");
      if (slot >= SlotCount) return Numbered("会社", index, "の部屋の位置が0から8の外です");
      const RoomCell& cell = CellAt(state, floor, slot);
      if (cell.Company != index || cell.Kind != company.Kind)
        return Numbered("会社", index, "の部屋に別の会社が入っています");
    }
  }
  return std::nullopt;
}

// Marks every cell that the company it names lists among its rooms (the lobby's floor 0, slot 0 standing
// for the ground floor's slot 0 as well): one pass over the lists instead of a search of a list per cell.
using CellMarks = std::array<std::array<bool, SlotCount>, MaxFloor + 1>;
CellMarks CellsListedByTheirCompany(const GameState& state) {
  CellMarks listed{};
  const auto mark = [&](int index, int floor, int slot) {
    if (floor <= MaxFloor && slot < SlotCount && CellAt(state, floor, slot).Company == index)
      listed[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] = true;
  };
  for (int index = 0; index < CompanyEntries; ++index) {
    const Company& company = state.Building.Companies[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < company.Rooms; ++k) {
      const int floor = company.RoomFloors[k];
      const int slot = company.RoomSlots[k];
      mark(index, floor, slot);
      if (IsLobbyListing(index, floor, slot)) mark(index, GroundFloor, 0);
    }
  }
  return listed;
}

using Floor = std::array<RoomCell, SlotCount>;

// Whether every cell of a floor is empty, read a word at a time with the cells' padding masked out: most floors
// of a building are empty, and this is much quicker than looking at each cell's members.
bool FloorIsEmpty(const Floor& floor) {
  static_assert(sizeof(Floor) == SlotCount * sizeof(RoomCell));
  constexpr std::size_t wholeWords = sizeof(Floor) / 8;
  constexpr std::size_t rest = sizeof(Floor) % 8;
  static constexpr auto mask = [] {
    std::array<std::uint8_t, sizeof(Floor)> bytes{};
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
      const std::size_t cell = slot * sizeof(RoomCell);
      for (std::size_t i = 0; i < sizeof(RoomCell::Kind); ++i) bytes[cell + offsetof(RoomCell, Kind) + i] = 0xFF;
      for (std::size_t i = 0; i < sizeof(RoomCell::Company); ++i)
        bytes[cell + offsetof(RoomCell, Company) + i] = 0xFF;
    }
    return bytes;
  }();
  // Straight from the floor's own bytes: a copy first would cost a stalled read for every word.
  const auto* cells = reinterpret_cast<const unsigned char*>(floor.data());
  const auto masked = [&](std::size_t at, std::size_t count) {
    std::uint64_t cellWord = 0;
    std::uint64_t maskWord = 0;
    std::memcpy(&cellWord, cells + at, count);
    std::memcpy(&maskWord, mask.data() + at, count);
    return cellWord & maskWord;
  };
  std::uint64_t occupied = 0;
  for (std::size_t i = 0; i < wholeWords; ++i) occupied |= masked(8 * i, 8);
  if constexpr (rest != 0) occupied |= masked(8 * wholeWords, rest);
  return occupied == 0;
}

std::optional<std::string> RoomGridBreach(const GameState& state) {
  const CellMarks listed = CellsListedByTheirCompany(state);
  for (int floor = 0; floor <= MaxFloor; ++floor) {
    if (FloorIsEmpty(state.RoomGrid[static_cast<std::size_t>(floor)])) continue;
    for (int slot = 0; slot < SlotCount; ++slot) {
      const RoomCell& cell = CellAt(state, floor, slot);
      if (cell.Kind == KindNone && cell.Company == NoCompany) continue;
      const auto where = [&] { return std::to_string(floor) + "階の部屋" + std::to_string(slot); };
      if (cell.Company < FirstPlayerCompany || cell.Company > LobbyCompany)
        return where() + "の会社番号が正しくありません";
      if (cell.Kind == KindNone || cell.Kind > KindOffice) return where() + "の種類が正しくありません";
      if (!listed[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)])
        return where() + "が会社の部屋一覧にありません";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindInvariantBreach(const GameState& state) {
  if (auto breach = BuildingBreach(state.Building)) return breach;
  if (auto breach = RoomListBreach(state)) return breach;
  return RoomGridBreach(state);
}

}  // namespace velmora
