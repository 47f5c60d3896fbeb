// One company as the windows that show one describe it, and which company a room of the building holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

struct CompanyDescription {
  std::string Name;
  std::string TypeText;  // genre and kind, "高級レストラン"
  std::string Result;    // the month's net result as money text
  std::string StatusText;
  std::string Rooms;
  CompanyKind Kind = CompanyKind::None;
  int Expectation = 0;
  std::string OpenCloseCaption;  // "営業" for a closed company, "休業" for any other
};

// Describes entry company of the table, or nothing for an index outside it.
std::optional<CompanyDescription> DescribeCompany(const GameState& state, std::int16_t company);

// The company in room roomNumber (counted from 1) of a floor. The rooftop has none, and a damaged record
// pointing outside the table shows none either: both give NoCompany.
std::int16_t CompanyInRoom(const GameState& state, std::int16_t floor, std::int16_t roomNumber);

// Where a room is: "3階　No.2", or "屋上" for the rooftop.
std::string RoomLocation(std::int16_t floor, std::int16_t roomNumber);

}  // namespace velmora
