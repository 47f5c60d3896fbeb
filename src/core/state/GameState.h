// The one game record: the building, its rooms, its companies, its accounts and its calendar.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// Money counts units of 10,000 yen (万円) everywhere.
using Money = std::int32_t;

// What a company is, shared by companies and room cells. The save file stores these numbers.
enum class CompanyKind : std::uint8_t { None = 0, Lobby = 1, Restaurant = 2, Hotel = 3, Office = 4 };
inline constexpr CompanyKind LastCompanyKind = CompanyKind::Office;

// Whether a company earns this month. A company that cannot operate has too few or too many rooms.
enum class CompanyStatus : std::uint8_t { CannotOperate = 0, Closed = 1, Open = 2, LobbyOpen = 3 };
inline constexpr CompanyStatus LastCompanyStatus = CompanyStatus::LobbyOpen;

// What happens in a week of the calendar. Codes from FirstCompletion to LastCompletion mean "construction
// completed, the building now has that many floors" (see CompletionEvent and CompletedFloors).
enum class EventCode : std::uint8_t {
  None = 0,
  Earthquake = 1,
  Fire = 2,
  BankFailure = 3,
  TradingLoss = 4,
  MotivationBoost = 5,
  FirstCompletion = 6,
  LastCompletion = 100
};
// The five random events, in the order a new game draws them for each week.
inline constexpr std::array<EventCode, 5> RandomEventCodes{
    EventCode::Earthquake, EventCode::Fire, EventCode::BankFailure, EventCode::TradingLoss, EventCode::MotivationBoost};

// The event that completes a construction with the building at floors floors (6..100).
constexpr EventCode CompletionEvent(int floors) { return static_cast<EventCode>(floors); }

// The floor count a completion event brings, or 0 when the code is not a completion.
constexpr int CompletedFloors(EventCode code) {
  return code >= EventCode::FirstCompletion && code <= EventCode::LastCompletion ? static_cast<int>(code) : 0;
}

// The calendar counts years, months and weeks from 1: a year, month or week 0 is never a date.
inline constexpr int FirstYear = 1;
inline constexpr int FirstMonth = 1;
inline constexpr int FirstWeek = 1;
// A step of one year on the calendar.
inline constexpr int OneYear = 1;

// Bounds of the record's arrays (each index runs from 0 to the bound).
inline constexpr int MaxFloor = 100;
inline constexpr int SlotCount = 9;
inline constexpr int MaxYear = 100;
inline constexpr int MonthsPerYear = 12;
inline constexpr int WeeksPerMonth = 4;
// The clock stands at this week between a month's last week and the month's settlement.
inline constexpr int MonthEndWeek = WeeksPerMonth + 1;
inline constexpr int CompanyEntries = 27;
inline constexpr int RoomListSize = 256;
// Rooms is 8-bit, so a company holds at most 255 rooms.
inline constexpr int MaxRoomsPerCompany = 255;
// A company's expectation (期待度) runs from 0 to this.
inline constexpr int MaxExpectation = 100;
// Restaurants and hotels come in this many genres, numbered from 1; an office has one.
inline constexpr int FirstGenre = 1;
inline constexpr int GenreCount = 4;
inline constexpr int OfficeGenreCount = 1;

// Company entries: 0 is "no company" (what empty rooms point at), 1..25 the player's, 26 the lobby.
inline constexpr int NoCompany = 0;
inline constexpr int FirstPlayerCompany = 1;
inline constexpr int LastPlayerCompany = 25;
inline constexpr int LobbyCompany = 26;
// The lobby is the one room of the ground floor.
inline constexpr int LobbyRooms = 1;

// Floors: 1 is the ground floor with the lobby, tenants use 2..FloorCount, 150 stands for the rooftop view.
inline constexpr int GroundFloor = 1;
inline constexpr int FirstTenantFloor = 2;
inline constexpr int RooftopFloor = 150;
// A step of one floor up or down.
inline constexpr int OneFloor = 1;
// Tables by floor are indexed by every floor from 0 to MaxFloor.
inline constexpr std::size_t FloorIndexCount = MaxFloor + 1;
// Building levels run from 1 to 3, a step at a time; company levels too, up to the building's.
inline constexpr int FirstBuildingLevel = 1;
inline constexpr int OneLevel = 1;
inline constexpr int MaxBuildingLevel = 3;

struct RoomCell {
  CompanyKind Kind = CompanyKind::None;
  std::int16_t Company = 0;

  friend bool operator==(const RoomCell&, const RoomCell&) = default;
};

struct Company {
  std::string Name;  // UTF-8 in memory; the save file stores code page 932
  std::uint8_t Level = 0;
  std::uint8_t Genre = 0;
  Money RoomCost = 0;
  Money Profit = 0;
  CompanyKind Kind = CompanyKind::None;
  std::uint8_t Rooms = 0;
  std::uint8_t MinRooms = 0;
  CompanyStatus Status = CompanyStatus::CannotOperate;
  std::uint8_t Expectation = 0;
  std::array<std::uint8_t, RoomListSize> RoomFloors{};
  std::array<std::uint8_t, RoomListSize> RoomSlots{};

  friend bool operator==(const Company&, const Company&) = default;
};

struct LedgerState {
  Money LastYearFunds = 0;
  std::array<Money, MonthsPerYear + FirstMonth> MonthResults{};  // by month 1..12; entry 0 is never written
  std::string MonthReport;                                       // lines separated by a carriage return alone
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
  bool UnderConstruction = false;
  std::uint8_t Reserved2 = 0;
  LedgerState Ledger;
  GameDate Today;
  std::array<Company, CompanyEntries> Companies{};

  friend bool operator==(const BuildingState&, const BuildingState&) = default;
};

// Indexed as RoomGrid[floor][slot]; the save file writes it with the floor varying fastest.
using RoomGridTable = std::array<std::array<RoomCell, SlotCount>, FloorIndexCount>;

// The event code of each week: years 0..100, months 0..12, weeks 0..4 (a zero year, month or week never holds
// one). Held with the year varying fastest, then the month, then the week: the save file's own order, so saving
// and loading move the calendar as one block.
struct EventCalendarTable {
  static constexpr std::size_t Size =
      std::size_t{MaxYear + 1} * std::size_t{MonthsPerYear + 1} * std::size_t{WeeksPerMonth + 1};

  EventCode& At(int year, int month, int week) { return Codes[Index(year, month, week)]; }
  EventCode At(int year, int month, int week) const { return Codes[Index(year, month, week)]; }

  std::array<EventCode, Size> Codes{};

  friend bool operator==(const EventCalendarTable&, const EventCalendarTable&) = default;

 private:
  static constexpr std::size_t Index(int year, int month, int week) {
    const int index = year + (MaxYear + 1) * (month + (MonthsPerYear + 1) * week);
    return static_cast<std::size_t>(index);
  }
};

// The save file keeps this many unused flags after the building.
inline constexpr std::size_t ReservedFlagCount = 11;

struct GameState {
  RoomGridTable RoomGrid{};
  EventCalendarTable EventCalendar{};
  std::uint8_t Reserved0 = 0;
  BuildingState Building;
  std::array<std::int16_t, ReservedFlagCount> ReservedFlags{};  // unused; kept as the save file holds them

  friend bool operator==(const GameState&, const GameState&) = default;
};

// Stores one event code into the calendar; a relative date counts from today. Dates past year 100 wrap
// round to the start of the calendar, and a later code for the same week replaces an earlier one.
void ScheduleEvent(GameState& state, std::int16_t year, std::int16_t month, std::int16_t week, EventCode code,
                   bool relative);

}  // namespace velmora
