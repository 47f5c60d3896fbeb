// Guards the save file's packed layout: its sizes, exact round trips, and the refusal of every malformed file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "core/actions/NewGameAction.h"
#include "core/save/SaveFile.h"
#include "core/state/GameSession.h"

using namespace velmora;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Serializes a state and returns its bytes even when serialization refuses, recording only a
// non-fatal failure, so a test keeps running and compares whatever came out.
Bytes Serialized(const GameState& state) {
  Bytes bytes;
  const auto refusal = SerializeGameState(state, bytes);
  EXPECT_EQ(refusal, std::nullopt);
  return bytes;
}

// Every member gets a value of its own, so a member written in the wrong place or width shows up.
GameState EveryMemberFilled() {
  GameState state;
  // One counter runs through the calendar and the month results, so no two of those values match
  // and a value read from the wrong slot fails the comparison.
  int n = 1;
  for (auto& floor : state.RoomGrid)
    for (auto& cell : floor) {
      // Every cell starts empty. Only the cells of companies 1 to 8 are filled below, so the grid
      // and the companies' room lists agree.
      cell.Kind = CompanyKind::None;
      cell.Company = 0;
    }
  // The bounds are inclusive, so index 0 and the top index of each dimension also get a value of
  // their own.
  for (int year = 0; year <= MaxYear; ++year)
    for (int month = 0; month <= MonthsPerYear; ++month)
      for (int week = 0; week <= WeeksPerMonth; ++week)
        state.EventCalendar.At(year, month, week) = static_cast<EventCode>(n++ * 7);
  state.Reserved0 = 0xA5;
  BuildingState& b = state.Building;
  // These texts mix multibyte characters with a carriage return, so their byte counts differ from
  // their character counts.
  b.Reserved1 = "予備\r";
  b.BuildingName = "ビル～①ⅰ纊";
  b.BuildingLevel = 3;
  // A negative value and, just below, a value near the 32-bit limit check the sign and the full
  // width of the money fields.
  b.Funds = -123456789;
  b.FloorCount = 100;
  b.UnderConstruction = true;
  b.Reserved2 = 0xFE;
  b.Ledger.LastYearFunds = 2000000000;
  for (auto& result : b.Ledger.MonthResults) result = -(n++ * 100003);
  b.Ledger.MonthReport = "4月の収支\r-100万円";
  b.Ledger.YearReport = "年間\r1億0000万円";
  b.Today = GameDate{100, 12, 4};
  for (int i = 0; i < CompanyEntries; ++i) {
    Company& c = b.Companies[static_cast<std::size_t>(i)];
    c.Name = "会社" + std::to_string(i);
    c.Level = static_cast<std::uint8_t>(i % 4);
    c.Genre = static_cast<std::uint8_t>(i + 40);
    c.RoomCost = i * 1000 + 1;
    c.Profit = -i * 77777;
    c.Kind = static_cast<CompanyKind>(i % 4 + 1);
    c.MinRooms = static_cast<std::uint8_t>(i + 100);
    c.Status = static_cast<CompanyStatus>(i % 4);
    c.Expectation = static_cast<std::uint8_t>(i * 3);
    // Listed entries beyond Rooms are free to hold anything; the first i are real rooms.
    for (std::size_t k = 0; k < RoomListSize; ++k) {
      c.RoomFloors[k] = static_cast<std::uint8_t>(k + 7);
      c.RoomSlots[k] = static_cast<std::uint8_t>(k * 3);
    }
    // Companies 1 to 8 each hold one real room at floor i + 1, slot i, and the grid cell there
    // names them back. For example, company 3 sits at RoomGrid[4][3], which the "room list floor
    // 101" case clears.
    if (i >= 1 && i <= 8) {
      c.Rooms = 1;
      c.RoomFloors[0] = static_cast<std::uint8_t>(i + 1);
      c.RoomSlots[0] = static_cast<std::uint8_t>(i);
      state.RoomGrid[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(i)] =
          RoomCell{c.Kind, static_cast<std::int16_t>(i)};
    }
  }
  // Even indices get -1 and odd ones get 1234, so the 16-bit flags are checked with both signs.
  for (std::size_t i = 0; i < state.ReservedFlags.size(); ++i)
    state.ReservedFlags[i] = static_cast<std::int16_t>(i % 2 == 0 ? -1 : 1234);
  return state;
}

// Reads a little-endian 16-bit value: with bytes 0x02 and 0x01 at `at`, the result is 0x0102.
std::uint16_t Read16(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

}  // namespace

TEST(SaveFile, SizesFollowTheTexts) {
  EXPECT_EQ(Serialized(GameState{}).size(), EmptyRecordBytes);

  GameState state;
  RandomSource random(3);
  GameObserver observer;
  GameSession session(state, random, observer);
  NewGameAction("ビル１", "ABC").Execute(session);  // 6 and 3 bytes in code page 932
  // The expected growth counts the six-byte text twice and the three-byte text once.
  EXPECT_EQ(Serialized(state).size(), EmptyRecordBytes + 2 * 6 + 3);
}

TEST(SaveFile, LayoutPutsMembersAtTheirOffsets) {
  GameState state;
  // A cell's index is floor + 101 × slot. Here that is 5 + 202 = 207, and at three bytes per cell
  // it starts at byte 621.
  state.RoomGrid[5][2] = RoomCell{CompanyKind::Office, 0x0102};    // cell number 5 + 101 × 2
  state.EventCalendar.At(3, 4, 2) = static_cast<EventCode>(0x33);  // byte 3 + 101 × 4 + 1313 × 2
  state.Reserved0 = 0x77;
  state.Building.BuildingName = "AB";
  state.Building.Funds = -2;
  state.ReservedFlags[10] = -1;
  const Bytes bytes = Serialized(state);
  // Each cell is a kind byte followed by its 16-bit company. Office is written as 4.
  const std::size_t cell = 3 * (5 + 101 * 2);
  EXPECT_EQ(bytes[cell], 4);
  EXPECT_EQ(Read16(bytes, cell + 1), 0x0102);
  // The calendar starts at byte 2727, right after the grid, and uses one byte per week.
  EXPECT_EQ(bytes[2727 + 3 + 101 * 4 + 1313 * 2], 0x33);
  // Each text is a 16-bit byte count followed by its bytes. Reserved1 is empty, so its count at
  // 9293 is 0 and BuildingName's count follows at 9295.
  EXPECT_EQ(bytes[9292], 0x77);
  EXPECT_EQ(Read16(bytes, 9293), 0);  // Reserved1, empty
  EXPECT_EQ(Read16(bytes, 9295), 2);
  EXPECT_EQ(std::memcmp(&bytes[9297], "AB", 2), 0);
  EXPECT_EQ(bytes[9299], 0);                                                      // BuildingLevel
  // Funds are four little-endian two's-complement bytes, so -2 is stored as FE FF FF FF.
  EXPECT_EQ(Bytes(&bytes[9300], &bytes[9304]), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));  // Funds
  // The last two bytes of the file are the last reserved flag, set here to -1 through
  // ReservedFlags[10].
  EXPECT_EQ(Read16(bytes, bytes.size() - 2), 0xFFFF);  // the last reserved flag closes the file
}

TEST(SaveFile, EveryMemberSurvivesARoundTrip) {
  const GameState original = EveryMemberFilled();
  const Bytes bytes = Serialized(original);
  GameState loaded;
  // ASSERT stops the test here, so a refused parse never reaches the comparison below.
  ASSERT_EQ(ParseGameState(bytes, loaded), std::nullopt);
  EXPECT_TRUE(loaded == original);
  // Saving the loaded state reproduces the file byte for byte, so no member is changed on load.
  EXPECT_EQ(Serialized(loaded), bytes);
}

TEST(SaveFile, TrailingBytesOfAnOlderSaveAreIgnored) {
  const GameState original = EveryMemberFilled();
  Bytes bytes = Serialized(original);
  // Bytes appended after a complete record are accepted and not read.
  bytes.insert(bytes.end(), 500, 0xEE);
  GameState loaded;
  ASSERT_EQ(ParseGameState(bytes, loaded), std::nullopt);
  EXPECT_TRUE(loaded == original);
}

TEST(SaveFile, UnsavableTextIsRefusedNotTruncated) {
  GameState state;
  state.Building.Companies[4].Name = "〜";
  // The output starts non-empty to show that a refusal clears it rather than leaving old or
  // partial bytes.
  Bytes bytes{1, 2, 3};
  const auto refusal = SerializeGameState(state, bytes);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->find("会社4の名前"), std::string::npos) << *refusal;
  EXPECT_TRUE(bytes.empty());
  // A text one byte over MaxStoredTextBytes is refused as well.
  state.Building.Companies[4].Name = std::string(MaxStoredTextBytes + 1, 'x');
  EXPECT_TRUE(SerializeGameState(state, bytes).has_value());
}

// A file cut short anywhere after its fixed-size members would fit is refused as short, or, where the cut falls
// inside a text, as that text running past the end; the running game is never touched.
TEST(SaveFile, FilesCutShortAnywhereAreRefused) {
  const Bytes good = Serialized(EveryMemberFilled());
  const GameState before = EveryMemberFilled();
  // Every prefix length is tried, from EmptyRecordBytes up to one byte short of the full file.
  for (std::size_t size = EmptyRecordBytes; size < good.size(); ++size) {
    GameState running = before;
    const auto refusal = ParseGameState(std::span(good).first(size), running);
    ASSERT_TRUE(refusal.has_value()) << size;
    const bool named = refusal->find("短すぎます（記録の途中で終わっています）") != std::string::npos ||
                       refusal->find("がファイルの終わりを越えています") != std::string::npos;
    EXPECT_TRUE(named) << size << ": " << *refusal;
    EXPECT_TRUE(running == before) << size;
  }
}

TEST(SaveFile, MalformedFilesAreRefusedAndTheRecordKept) {
  const Bytes good = Serialized(EveryMemberFilled());
  // BuildingName's count comes right after Reserved1's count and bytes.
  const std::size_t name = 9295 + Read16(good, 9293);  // BuildingName's count follows Reserved1
  ASSERT_EQ(Read16(good, name), 12);
  // The good bytes with the bytes from at on replaced.
  const auto patched = [&](std::size_t at, std::initializer_list<std::uint8_t> replacement) {
    Bytes b = good;
    std::copy(replacement.begin(), replacement.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  // The level byte follows BuildingName's 2-byte count and its 12 bytes.
  const std::size_t level = name + 2 + Read16(good, name);
  // The construction flag follows the level, the funds and the floor count; only -1 and 0 are flags.
  const std::size_t flag = level + 6;
  const struct {
    const char* what;
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"empty", Bytes{}, "短すぎ"},
      {"one byte short", Bytes(good.begin(), good.end() - 1), "短すぎ"},
      {"text past the end", patched(name, {0x00, 0x70}), "ファイルの終わり"},
      {"count with the top bit", patched(name + 1, {0x80}), "長さ"},
      {"not code page 932", patched(name + 2, {0x80}), "読めない"},
      {"level 4", patched(level, {4}), "レベル"},
      {"construction flag 1", patched(flag, {0x01, 0x00}), "工事中の印"},
      {"construction flag -2", patched(flag, {0xFE, 0xFF}), "工事中の印"},
      {"cell names company 27", patched(3 * 7, {4, 27}), "会社番号"},
      {"room list floor 101",
       [] {
         // Company 3's room list points at floor 101 while its grid cell is cleared, so only the
         // floor range check is left to refuse this file.
         GameState s = EveryMemberFilled();
         s.Building.Companies[3].RoomFloors[0] = 101;
         s.RoomGrid[4][3] = RoomCell{};
         return Serialized(s);
       }(),
       "階"},
  };
  for (const auto& c : cases) {
    GameState running = EveryMemberFilled();
    // The running game's funds differ from the file's, so any partial load would change the state
    // and fail the comparison.
    running.Building.Funds = 42;
    const GameState before = running;
    const auto refusal = ParseGameState(c.bytes, running);
    ASSERT_TRUE(refusal.has_value()) << c.what;
    EXPECT_NE(refusal->find(c.reason), std::string::npos) << c.what << ": " << *refusal;
    EXPECT_TRUE(running == before) << c.what;
  }
}
