// Choosing the rooms of the company being placed: marking rooms, the advice, completing and cancelling.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/language/Translation.h"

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

// Marks or unmarks a slot of CurrentFloor for the current company. Refuses an occupied room and a 256th
// room; a slot or floor outside the building, or no company to place, changes nothing.
std::optional<std::string> ToggleRoom(GameSession& session, std::int16_t slot);

// The advice for the current count of rooms. It also sets the company's Status: 1 (may open) inside
// MinRooms..2 × MinRooms, 0 outside, so the confirmation knows whether "営業" is offered.
RoomAdvice ShowRoomAdvice(GameSession& session);

// Whether a slot of a floor is marked for the company being placed, as the floor drawing frames it; a floor or
// slot outside the marks' table is not.
bool IsRoomMarked(const GameSession& session, int floor, int slot);

// "全て選択": marks every free, unmarked room of CurrentFloor in slot order. Stops at the first refusal
// (the room limit) and returns it.
std::optional<std::string> SelectAllRooms(GameSession& session);

// "選択解除": unmarks the rooms of CurrentFloor; marks on other floors stay.
void ClearFloorSelection(GameSession& session);

// "配置完了": lists the marked rooms floor by floor from the bottom into the company, clears the marks,
// sets the company's Expectation and returns what the confirmation shows.
PlacementSummary CommitPlacement(GameSession& session);

// "閉じる": frees the company's entry and clears every mark.
void CancelPlacement(GameSession& session);

}  // namespace velmora
