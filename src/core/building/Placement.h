// Choosing the rooms of the company being placed: the advice and the marks, read by the placement actions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/language/Translation.h"
#include "core/state/GameState.h"

namespace velmora {

class GameSession;

inline constexpr const char* RoomTakenMessage = Untranslated("すでに企業が入っています");
inline constexpr const char* RoomLimitMessage = Untranslated("1つの会社が借りられるのは255部屋までです");
inline constexpr const char* RoomCountMismatchMessage =
    Untranslated("選んだ部屋の数が会社の部屋数と合いません。選んだ部屋だけで配置します。");

// What the placement window shows after every change: the advice and whether "配置完了" may be pressed.
struct RoomAdvice {
  std::string Text;
  bool CanComplete = false;
};

// The values the confirmation window shows once the rooms are chosen.
struct PlacementSummary {
  std::string OpeningCost;    // twelve months of the rooms
  std::string TypeText;       // genre and kind
  std::string MonthlyUpkeep;  // one month of the rooms
  std::string RoomCount;
  std::string StatusText;
  bool CanOpen = false;        // "営業" is offered only when the company may operate
  bool CountMismatch = false;  // the marks did not match the company's room count (RoomCountMismatchMessage)
};

// Opening the placement window: moves CurrentFloor onto a tenant floor and gives the first advice.
RoomAdvice StartPlacement(GameSession& session);

// The advice for the current company's count of rooms: CanComplete inside MinRooms..2 × MinRooms. A question only:
// the marking and completing actions set the company's Status from it.
RoomAdvice RoomAdviceFor(const GameSession& session);

// The Status the company's count of rooms gives it: closed (it may open) when the advice allows completing,
// otherwise unable to operate, so the confirmation knows whether "営業" is offered.
CompanyStatus StatusForRooms(const GameSession& session);

// Whether a slot of a floor is marked for the company being placed, as the floor drawing frames it; a floor or
// slot outside the marks' table is not.
bool IsRoomMarked(const GameSession& session, int floor, int slot);

// A tenant floor of the building, where rooms may be marked.
bool IsPlacementFloor(const GameSession& session, int floor);

// Why the current company's rooms cannot be chosen now: it is already placed (it has rooms in the building), or
// nothing. No company at all is not refused: each placement action then changes nothing.
std::optional<std::string> PlacedCompanyRefusal(const GameSession& session);

}  // namespace velmora
