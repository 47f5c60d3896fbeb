// The company list's own state and rules: which companies the eight visible rows show and which one is selected.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

// The five texts of one visible row, left to right.
struct ListRowTexts {
  std::string Number;
  std::string Kind;
  std::string Genre;
  std::string Rooms;
  std::string Result;

  friend bool operator==(const ListRowTexts&, const ListRowTexts&) = default;
};

// The building summary beside the list: name, level and the number of room slots.
struct BuildingSummaryTexts {
  std::string Name;
  std::string Level;
  std::string RoomSlots;
};

BuildingSummaryTexts BuildingSummary(const GameState& state);

// Lists the named player companies 1..25 eight rows at a time. The selection follows the screen row, not the
// company: scrolling or a rebuild makes the selected company whatever the highlighted row now shows.
class CompanyListing {
 public:
  static constexpr int VisibleRows = 8;
  // The rows are numbered for the player from 1.
  static constexpr int FirstRowNumber = 1;

  // Rebuilds the listing and the visible rows, keeps FirstRow inside the scroll range and selects the
  // highlighted row again.
  void Rebuild(const GameState& state);

  // Selects visible row index when it shows a company; a blank row or an index outside 0..7 changes nothing.
  void SelectRow(std::int16_t index);

  // The scroll bar moved: show the listing from position value on (kept inside the range).
  void ScrollTo(std::int16_t value, const GameState& state);

  bool ScrollEnabled() const { return listed_ > VisibleRows; }
  int ScrollMaximum() const { return listed_ > VisibleRows ? listed_ - VisibleRows : 0; }
  int ListedCount() const { return listed_; }
  const ListRowTexts& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

  std::int16_t SelectedCompany = 0;
  std::int16_t FirstRow = 0;
  std::array<std::int16_t, LastPlayerCompany + FirstPlayerCompany> RowCompany{};
  std::array<bool, VisibleRows> RowFilled{};
  std::int16_t SelectedRow = 0;
  // No row is highlighted until a row showing a company has been selected once.
  bool RowHighlighted = false;

 private:
  std::array<ListRowTexts, VisibleRows> rows_{};
  int listed_ = 0;
};

}  // namespace velmora
