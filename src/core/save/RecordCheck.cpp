// The rules every game record keeps, checked before a loaded record replaces the running game.
#include "core/save/RecordCheck.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/language/Translation.h"
#include "core/state/Balance.h"
#include "core/state/RecordRules.h"

namespace velmora {

namespace {

// A breach of one company's entry: text names it by its {number}.
std::string Numbered(const char* text, int number) { return Tr(text, {{"number", std::to_string(number)}}); }

std::optional<std::string> BuildingBreach(const BuildingState& building) {
  if (building.BuildingLevel > MaxBuildingLevel) return Tr("ビルのレベルが3を超えています");
  if (building.FloorCount > MaxFloor) return Tr("ビルの階数が100を超えています");
  const GameDate& today = building.Today;
  // A date is all zero before any game, a week of the calendar during one, or year 101, month 1, week 1
  // where the calendar stops once the last December has been settled. Any other date would leave the
  // clock standing still without a word.
  const bool beforeAnyGame = today == GameDate{};
  const bool pastLastYear = today == GameDate{MaxYear + 1, 1, 1};
  if (!beforeAnyGame && !InCalendar(today) && !pastLastYear) return Tr("日付が正しくありません");
  for (int index = 0; index < CompanyEntries; ++index) {
    const Company& company = building.Companies[static_cast<std::size_t>(index)];
    if (company.Kind > LastCompanyKind) return Numbered(Untranslated("会社{number}の種類が正しくありません"), index);
    if (company.Level > MaxBuildingLevel) return Numbered(Untranslated("会社{number}のレベルが3を超えています"), index);
    if (company.Status > LastCompanyStatus)
      return Numbered(Untranslated("会社{number}の状態が正しくありません"), index);
    if (company.Expectation > MaxExpectation)
      return Numbered(Untranslated("会社{number}の期待度が100を超えています"), index);
  }
  return std::nullopt;
}

const RoomCell& CellAt(const GameState& state, int floor, int slot) {
  return state.RoomGrid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
}

// The lobby's list keeps floor 0, slot 0 while its cell is the ground floor's slot 0.
bool IsLobbyListing(int index, int floor, int slot) { return index == LobbyCompany && floor == 0 && slot == 0; }

// Which cells the company they name lists among its rooms.
using CellMarks = std::array<std::array<bool, SlotCount>, FloorIndexCount>;

// Checks every listed room against the grid, marking the cells listed on the way: one pass over the lists
// instead of a search of a list per cell. The lobby's floor 0, slot 0 marks that cell as well as the ground
// floor's slot 0 it stands for. A cell can only be listed by the company in it, so a cell marked already is one
// its company lists twice, which would count the room twice in the company's room count.
std::optional<std::string> RoomListBreach(const GameState& state, CellMarks& listed) {
  const auto cellMark = [&](int floor, int slot) -> bool& {
    return listed[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)];
  };
  for (int index = 0; index < CompanyEntries; ++index) {
    const Company& company = state.Building.Companies[static_cast<std::size_t>(index)];
    for (std::size_t k = 0; k < company.Rooms; ++k) {
      int floor = company.RoomFloors[k];
      int slot = company.RoomSlots[k];
      if (IsLobbyListing(index, floor, slot)) {
        if (CellAt(state, floor, slot).Company == index) cellMark(floor, slot) = true;
        floor = GroundFloor;
        slot = 0;
      }
      if (floor < GroundFloor || floor > MaxFloor)
        return Numbered(Untranslated("会社{number}の部屋の階が1から100の外です"), index);
      if (slot >= SlotCount) return Numbered(Untranslated("会社{number}の部屋の位置が0から8の外です"), index);
      const RoomCell& cell = CellAt(state, floor, slot);
      if (cell.Company != index || cell.Kind != company.Kind)
        return Numbered(Untranslated("会社{number}の部屋に別の会社が入っています"), index);
      if (cellMark(floor, slot)) return Numbered(Untranslated("会社{number}の部屋一覧に同じ部屋が二度あります"), index);
      cellMark(floor, slot) = true;
    }
  }
  return std::nullopt;
}

std::optional<std::string> RoomGridBreach(const GameState& state, const CellMarks& listed) {
  for (int floor = 0; floor <= MaxFloor; ++floor) {
    // Most floors hold no room at all, and pass with one look at all their cells.
    const auto& cells = state.RoomGrid[static_cast<std::size_t>(floor)];
    if (std::all_of(cells.begin(), cells.end(), [](const RoomCell& cell) { return cell == RoomCell{}; })) continue;
    for (int slot = 0; slot < SlotCount; ++slot) {
      const RoomCell& cell = CellAt(state, floor, slot);
      if (cell.Kind == CompanyKind::None && cell.Company == NoCompany) continue;
      const auto where = [&](const char* text) {
        return Tr(text, {{"floor", std::to_string(floor)}, {"slot", std::to_string(slot)}});
      };
      if (cell.Company < FirstPlayerCompany || cell.Company > LobbyCompany)
        return where(Untranslated("{floor}階の部屋{slot}の会社番号が正しくありません"));
      if (cell.Kind == CompanyKind::None || cell.Kind > LastCompanyKind)
        return where(Untranslated("{floor}階の部屋{slot}の種類が正しくありません"));
      if (!listed[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)])
        return where(Untranslated("{floor}階の部屋{slot}が会社の部屋一覧にありません"));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindInvariantBreach(const GameState& state) {
  if (auto breach = BuildingBreach(state.Building)) return breach;
  if (auto breach = RuleMarkRefusal(state)) return breach;
  CellMarks listed{};
  if (auto breach = RoomListBreach(state, listed)) return breach;
  return RoomGridBreach(state, listed);
}

}  // namespace velmora
