// The company list's own state and rules: which companies the eight visible rows show and which one is selected.
#include "core/companies/CompanyListing.h"

#include <algorithm>

#include "core/building/FloorLayout.h"
#include "core/state/Balance.h"
#include "core/state/CatalogNames.h"
#include "core/state/MoneyText.h"

namespace velmora {

BuildingSummaryTexts BuildingSummary(const GameState& state) {
  const BuildingState& b = state.Building;
  const int level = b.BuildingLevel;
  // The slot count is the room slots of one floor at this level times the number of floors,
  // whatever rooms are actually occupied.
  return {b.BuildingName, std::to_string(level), std::to_string(RoomsOnFloor(level) * b.FloorCount)};
}

void CompanyListing::Rebuild(const GameState& state) {
  const auto& companies = state.Building.Companies;
  // Entries past the new listed_ are zeroed by the fill, so a shorter listing leaves no stale
  // company indexes behind.
  listed_ = 0;
  RowCompany.fill(0);
  for (int i = FirstPlayerCompany; i <= LastPlayerCompany; ++i) {
    if (companies[static_cast<std::size_t>(i)].Name.empty()) continue;
    RowCompany[static_cast<std::size_t>(listed_)] = static_cast<std::int16_t>(i);
    ++listed_;
  }

  // A rebuild with fewer companies pulls the view back so no screen is left half empty.
  FirstRow = static_cast<std::int16_t>(std::clamp<int>(FirstRow, 0, ScrollMaximum()));

  for (int r = 0; r < VisibleRows; ++r) {
    auto& row = rows_[static_cast<std::size_t>(r)];
    // Every row is reset first, so a row that becomes blank loses the texts of the company it
    // showed before.
    row = ListRowTexts{};
    const int p = FirstRow + r;
    const bool filled = p < listed_;
    RowFilled[static_cast<std::size_t>(r)] = filled;
    if (!filled) continue;
    const Company& listed = companies[static_cast<std::size_t>(RowCompany[static_cast<std::size_t>(p)])];
    // The number is the list position plus one, not the company's entry index.
    row.Number = std::to_string(p + FirstRowNumber);
    row.Kind = KindName(listed.Kind);
    row.Genre = GenreName(listed.Genre, listed.Kind);
    row.Rooms = std::to_string(listed.Rooms);
    row.Result = MoneyText(NetResult(listed));
  }

  // Because SelectedRow starts at 0, the first rebuild that fills row 0 selects and highlights it;
  // if the selected row is now blank, SelectRow returns early and SelectedCompany keeps its
  // previous value.
  SelectRow(SelectedRow);
}

void CompanyListing::SelectRow(std::int16_t index) {
  if (index < 0 || index >= VisibleRows) return;
  if (!RowFilled[static_cast<std::size_t>(index)]) return;
  // The visible index is offset by FirstRow to reach the packed list position.
  SelectedCompany = RowCompany[static_cast<std::size_t>(FirstRow + index)];
  SelectedRow = index;
  RowHighlighted = true;
}

void CompanyListing::ScrollTo(std::int16_t value, const GameState& state) {
  // The value is stored unclamped and Rebuild brings it into range: with 12 listed, a value of 9
  // becomes 4.
  FirstRow = value;
  Rebuild(state);
}

}  // namespace velmora
