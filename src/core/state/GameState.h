// The one game record: the building, its rooms, its companies, its accounts and its calendar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// Money counts units of 10,000 yen (万円) everywhere.
using Money = std::int32_t;

// A flag is 16-bit: -1 for true, 0 for false, as the save file stores it.
using Flag = std::int16_t;
inline constexpr Flag FlagTrue = -1;
inline constexpr Flag FlagFalse = 0;

// Kind codes, shared by companies and room cells.
inline constexpr std::uint8_t KindNone = 0;
inline constexpr std::uint8_t KindLobby = 1;
inline constexpr std::uint8_t KindRestaurant = 2;
inline constexpr std::uint8_t KindHotel = 3;
inline constexpr std::uint8_t KindOffice = 4;

// Status codes.
inline constexpr std::uint8_t StatusCannotOperate = 0;
inline constexpr std::uint8_t StatusClosed = 1;
inline constexpr std::uint8_t StatusOpen = 2;
inline constexpr std::uint8_t StatusLobbyOpen = 3;

// Event codes of the calendar; 6..100 mean "construction completed, the building now has that many floors".
inline constexpr std::uint8_t EventNone = 0;
inline constexpr std::uint8_t EventEarthquake = 1;
inline constexpr std::uint8_t EventFire = 2;
inline constexpr std::uint8_t EventBankFailure = 3;
inline constexpr std::uint8_t EventTradingLoss = 4;
inline constexpr std::uint8_t EventMotivationBoost = 5;
inline constexpr std::uint8_t EventFirstCompletion = 6;
inline constexpr std::uint8_t EventLastCompletion = 100;

// Bounds of the record's arrays (each index runs from 0 to the bound).
inline constexpr int MaxFloor = 100;
inline constexpr int SlotCount = 9;
inline constexpr int MaxYear = 100;
inline constexpr int MonthsPerYear = 12;
inline constexpr int WeeksPerMonth = 4;
inline constexpr int CompanyEntries = 27;
inline constexpr int RoomListSize = 256;
// Rooms is 8-bit, so a company holds at most 255 rooms.
inline constexpr int MaxRoomsPerCompany = 255;

// Company entries: 0 is "no company" (what empty rooms point at), 1..25 the player's, 26 the lobby.
inline constexpr int NoCompany = 0;
inline constexpr int FirstPlayerCompany = 1;
inline constexpr int LastPlayerCompany = 25;
inline constexpr int LobbyCompany = 26;

// Floors: 1 is the ground floor with the lobby, tenants use 2..FloorCount, 150 stands for the rooftop view.
inline constexpr int GroundFloor = 1;
inline constexpr int FirstTenantFloor = 2;
inline constexpr int RooftopFloor = 150;
inline constexpr int MaxBuildingLevel = 3;

struct RoomCell {
  std::uint8_t Kind = 0;
  std::int16_t Company = 0;

  friend bool operator==(const RoomCell&, const RoomCell&) = default;
};

struct Company {
  std::string Name;  // UTF-8 in memory; the save file stores code page 932
  std::uint8_t Level = 0;
  std::uint8_t Genre = 0;
  Money RoomCost = 0;
  Money Profit = 0;
  std::uint8_t Kind = 0;
  std::uint8_t Rooms = 0;
  std::uint8_t MinRooms = 0;
  std::uint8_t Status = 0;
  std::uint8_t Expectation = 0;
  std::array<std::uint8_t, RoomListSize> RoomFloors{};
  std::array<std::uint8_t, RoomListSize> RoomSlots{};

  friend bool operator==(const Company&, const Company&) = default;
};

struct LedgerState {
  Money LastYearFunds = 0;
  std::array<Money, MonthsPerYear + 1> MonthResults{};  // by month 1..12; entry 0 is never written
  std::string MonthReport;                              // lines separated by a carriage return alone
  std::string YearReport;

  friend bool operator==(const LedgerState&, const LedgerState&) = default;
};

struct GameDate {
  std::int16_t Year = 0;
  std::int16_t Month = 0;
  std::int16_t Week = 0;

  friend bool operator==(const GameDate&, const GameDate&) = default;
};

struct BuildingState {
  std::string Reserved1;
  std::string BuildingName;
  std::uint8_t BuildingLevel = 0;
  Money Funds = 0;
  std::uint8_t FloorCount = 0;
  Flag UnderConstruction = FlagFalse;
  std::uint8_t Reserved2 = 0;
  LedgerState Ledger;
  GameDate Today;
  std::array<Company, CompanyEntries> Companies{};

  friend bool operator==(const BuildingState&, const BuildingState&) = default;
};

// Indexed as RoomGrid[floor][slot]; the save file writes it with the floor varying fastest.
using RoomGridTable = std::array<std::array<RoomCell, SlotCount>, MaxFloor + 1>;

// The event code of each week: years 0..100, months 0..12, weeks 0..4 (a zero year, month or week never holds
// one). Held with the year varying fastest, then the month, then the week: the save file's own order, so saving
// and loading move the calendar as one block.
struct EventCalendarTable {
  static constexpr std::size_t Size = (MaxYear + 1) * (MonthsPerYear + 1) * (WeeksPerMonth + 1);

  std::uint8_t& At(int year, int month, int week) { return Codes[Index(year, month, week)]; }
  std::uint8_t At(int year, int month, int week) const { return Codes[Index(year, month, week)]; }

  std::array<std::uint8_t, Size> Codes{};

  friend bool operator==(const EventCalendarTable&, const EventCalendarTable&) = default;

 private:
  static constexpr std::size_t Index(int year, int month, int week) {
    return static_cast<std::size_t>(year + (MaxYear + 1) * (month + (MonthsPerYear + 1) * week));
  }
};

struct GameState {
  RoomGridTable RoomGrid{};
  EventCalendarTable EventCalendar{};
  std::uint8_t Reserved0 = 0;
  BuildingState Building;
  std::array<Flag, 11> ReservedFlags{};

  friend bool operator==(const GameState&, const GameState&) = default;
};

// Stores one event code into the calendar; a relative date counts from today. Dates past year 100 wrap
// round to the start of the calendar, and a later code for the same week replaces an earlier one.
void ScheduleEvent(GameState& state, std::int16_t year, std::int16_t month, std::int16_t week, std::uint8_t code,
                   bool relative);

}  // namespace velmora
