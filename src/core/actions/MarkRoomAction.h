// The placement window's room marks: marking or unmarking a room of the floor on view for the company being placed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

class GameSession;

// Free. Refused for a room another company holds, a 256th room, and a company already placed. A slot or floor
// outside the building, or no company to place, is allowed and changes nothing. Marking sets the company's Status
// from its new count of rooms (StatusForRooms).
class MarkRoomAction {
 public:
  explicit MarkRoomAction(std::int16_t slot) : Slot(slot) {}

  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;

  std::int16_t Slot = 0;
};

}  // namespace velmora
