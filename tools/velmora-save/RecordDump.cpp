// The game record as one JSON object whose keys are the record's member names.
#include "RecordDump.h"

#include <type_traits>

#include "JsonWriter.h"
#include "core/state/RecordRules.h"

namespace velmora {

namespace {

// Every other Member overload ends here or does the same, so each member is written as its key
// followed by its value.
void Member(JsonWriter& json, const char* name, std::int64_t value) {
  json.Key(name);
  json.Number(value);
}

// Kinds, statuses and event codes show as their numbers.
template <typename Code>
requires std::is_enum_v<Code>
void Member(JsonWriter& json, const char* name, Code code) { Member(json, name, static_cast<std::int64_t>(code)); }

// Text members such as names keep their characters and are written as JSON strings, not numbers.
void Member(JsonWriter& json, const char* name, const std::string& text) {
  json.Key(name);
  json.String(text);
}

// Floors run from 0 through MaxFloor inclusive and slots from 0 to SlotCount - 1, floor by floor.
// Each kept cell becomes one object carrying its own Floor and Slot, because empty cells are left
// out and the array position no longer gives the place; a cell at floor 2, slot 5 shows as Floor
// 2, Slot 5.
void WriteRoomGrid(JsonWriter& json, const GameState& state) {
  json.Key("RoomGrid");
  json.BeginArray();
  for (std::size_t floor = 0; floor <= MaxFloor; ++floor)
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
      const RoomCell& cell = state.RoomGrid[floor][slot];
      // A cell is left out only when both its kind is None and its company is NoCompany, so a cell
      // with just one of the two set is still listed.
      if (cell.Kind == CompanyKind::None && cell.Company == NoCompany) continue;
      json.BeginObject();
      Member(json, "Floor", static_cast<std::int64_t>(floor));
      Member(json, "Slot", static_cast<std::int64_t>(slot));
      Member(json, "Kind", cell.Kind);
      Member(json, "Company", cell.Company);
      json.EndObject();
    }
  json.EndArray();
}

// Year, month and week each run from 0 through their constant inclusive, in that nesting, so the
// listed weeks come out in calendar order. Weeks whose code is None are skipped, and each kept
// entry carries its own Year, Month and Week.
void WriteEventCalendar(JsonWriter& json, const GameState& state) {
  json.Key("EventCalendar");
  json.BeginArray();
  for (int year = 0; year <= MaxYear; ++year)
    for (int month = 0; month <= MonthsPerYear; ++month)
      for (int week = 0; week <= WeeksPerMonth; ++week) {
        const EventCode code = state.EventCalendar.At(year, month, week);
        if (code == EventCode::None) continue;
        json.BeginObject();
        Member(json, "Year", static_cast<std::int64_t>(year));
        Member(json, "Month", static_cast<std::int64_t>(month));
        Member(json, "Week", static_cast<std::int64_t>(week));
        Member(json, "Code", code);
        json.EndObject();
      }
  json.EndArray();
}

// Writes exactly count values, starting at index 0. The caller chooses count, and it must not
// exceed the number of elements values holds.
template <typename Values>
void NumberList(JsonWriter& json, const char* name, const Values& values, std::size_t count) {
  json.Key(name);
  json.BeginArray(true);
  for (std::size_t i = 0; i < count; ++i) json.Number(values[i]);
  json.EndArray();
}

void WriteCompany(JsonWriter& json, const Company& company) {
  json.BeginObject();
  Member(json, "Name", company.Name);
  Member(json, "Level", company.Level);
  Member(json, "Genre", company.Genre);
  Member(json, "RoomCost", company.RoomCost);
  Member(json, "Profit", company.Profit);
  Member(json, "Kind", company.Kind);
  Member(json, "Rooms", company.Rooms);
  Member(json, "MinRooms", company.MinRooms);
  Member(json, "Status", company.Status);
  Member(json, "Expectation", company.Expectation);
  // Both lists stop at the company's room count, so slots past Rooms are never shown. Rooms must
  // not exceed the length of either array.
  NumberList(json, "RoomFloors", company.RoomFloors, company.Rooms);
  NumberList(json, "RoomSlots", company.RoomSlots, company.Rooms);
  json.EndObject();
}

void WriteBuilding(JsonWriter& json, const BuildingState& building) {
  json.Key("Building");
  json.BeginObject();
  Member(json, "Reserved1", building.Reserved1);
  Member(json, "BuildingName", building.BuildingName);
  Member(json, "BuildingLevel", building.BuildingLevel);
  Member(json, "Funds", building.Funds);
  Member(json, "FloorCount", building.FloorCount);
  // Shown as the save file holds it, -1 for yes, like every number of the dump.
  Member(json, "UnderConstruction", building.UnderConstruction ? -1 : 0);
  Member(json, "Reserved2", building.Reserved2);
  json.Key("Ledger");
  json.BeginObject();
  Member(json, "LastYearFunds", building.Ledger.LastYearFunds);
  // The ledger's month results are written in full, unlike a company's room lists.
  NumberList(json, "MonthResults", building.Ledger.MonthResults, building.Ledger.MonthResults.size());
  Member(json, "MonthReport", building.Ledger.MonthReport);
  Member(json, "YearReport", building.Ledger.YearReport);
  json.EndObject();
  json.Key("Today");
  json.BeginObject();
  Member(json, "Year", building.Today.Year);
  Member(json, "Month", building.Today.Month);
  Member(json, "Week", building.Today.Week);
  json.EndObject();
  json.Key("Companies");
  json.BeginArray();
  // Companies are written in their stored order, each as an object without a key of its own.
  for (const Company& company : building.Companies) WriteCompany(json, company);
  json.EndArray();
  json.EndObject();
}

}  // namespace

// Top-level keys come in a fixed order: RoomGrid, EventCalendar, Reserved0, Building,
// ReservedFlags, and then RuleSet and BankLoan only for a record that is not played by the
// standard rules.
std::string DumpGameState(const GameState& state) {
  JsonWriter json;
  json.BeginObject();
  WriteRoomGrid(json, state);
  WriteEventCalendar(json, state);
  Member(json, "Reserved0", state.Reserved0);
  WriteBuilding(json, state.Building);
  NumberList(json, "ReservedFlags", state.ReservedFlags, state.ReservedFlags.size());
  // What the flags say for a game by another set; a game by the game's own rules is dumped as it always was.
  if (const RuleSet rules = RuleSetOfRecord(state); rules != RuleSet::Standard) {
    Member(json, "RuleSet", std::string(RuleSetKey(rules)));
    // The loan is read from the record only in this branch, so a standard game never shows a
    // BankLoan key.
    const BankLoan loan = LoanOf(state);
    json.Key("BankLoan");
    json.BeginObject();
    Member(json, "Instalment", loan.Instalment);
    Member(json, "MonthsLeft", loan.MonthsLeft);
    // Here yes is written as 1, unlike UnderConstruction, which writes -1.
    Member(json, "TakenThisMonth", loan.TakenThisMonth ? 1 : 0);
    json.EndObject();
  }
  json.EndObject();
  // All output is built in memory and returned as a single string, so nothing is printed while the
  // dump is still being built.
  return json.Text();
}

}  // namespace velmora
