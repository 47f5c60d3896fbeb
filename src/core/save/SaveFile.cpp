// The save file's bytes: the whole record packed member by member, little-endian, texts in code page 932.
#include "core/save/SaveFile.h"

#include <array>
#include <cstring>
#include <memory>

#include "core/save/RecordCheck.h"

namespace velmora {

namespace {

// Names a text in a message, built only when a message is needed (most saves and loads need none).
struct TextPlace {
  const char* Name = "";  // the member's name, for the texts outside the company table
  int Company = -1;       // else the company whose name it is

  std::string Describe() const { return Company < 0 ? Name : "会社" + std::to_string(Company) + "の名前"; }
};

// The room grid in file order: floors 0..100 of slot 0 first, then slot 1, and so on.
template <typename Grid, typename Each>
void ForEachCellInFileOrder(Grid& grid, Each each) {
  for (std::size_t slot = 0; slot < SlotCount; ++slot)
    for (std::size_t floor = 0; floor <= MaxFloor; ++floor) each(grid[floor][slot]);
}

constexpr std::size_t CellBytes = 3;
constexpr std::size_t RoomGridBytes = CellBytes * SlotCount * (MaxFloor + 1);

// Appends little-endian numbers and counted texts. The grid, the calendar and the room lists are written as
// blocks into room made for them at once, not byte by byte.
class RecordWriter {
 public:
  explicit RecordWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Int16(std::int16_t value) { Unsigned(static_cast<std::uint16_t>(value), 2); }
  void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }

  void Grid(const RoomGridTable& grid) {
    std::uint8_t* at = Grow(RoomGridBytes);
    ForEachCellInFileOrder(grid, [&](const RoomCell& cell) {
      const auto company = static_cast<std::uint16_t>(cell.Company);
      at[0] = cell.Kind;
      at[1] = static_cast<std::uint8_t>(company);
      at[2] = static_cast<std::uint8_t>(company >> 8);
      at += CellBytes;
    });
  }

  template <std::size_t N>
  void Bytes(const std::array<std::uint8_t, N>& values) {
    std::memcpy(Grow(N), values.data(), N);
  }

  // Refuses rather than writing a text that would not read back as it is.
  std::optional<std::string> Text(const std::string& utf8, const TextPlace& place) {
    const auto encoded = Utf8ToCp932(utf8);
    if (!encoded || encoded->size() > MaxStoredTextBytes) {
      const auto why = StoredTextRefusal(utf8);
      return place.Describe() + "：" + why.value_or("保存できません");
    }
    Unsigned(static_cast<std::uint32_t>(encoded->size()), 2);
    bytes_.insert(bytes_.end(), encoded->begin(), encoded->end());
    return std::nullopt;
  }

 private:
  void Unsigned(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  // count more bytes at the end, to be filled by the caller.
  std::uint8_t* Grow(std::size_t count) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + count);
    return bytes_.data() + at;
  }

  std::vector<std::uint8_t>& bytes_;
};

// Reads little-endian numbers and counted texts; the first failure is kept and later reads do nothing. Each
// block (the grid, the calendar, a room list) is checked against the end of the file once.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  const std::optional<std::string>& Failure() const { return failure_; }

  std::uint8_t Byte() {
    const std::uint8_t* at = Take(1);
    return at ? at[0] : 0;
  }
  std::int16_t Int16() {
    const std::uint8_t* at = Take(2);
    return at ? static_cast<std::int16_t>(Little16(at)) : 0;
  }
  std::int32_t Int32() {
    const std::uint8_t* at = Take(4);
    if (!at) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Little16(at)) |
                                     static_cast<std::uint32_t>(Little16(at + 2)) << 16);
  }

  void Grid(RoomGridTable& grid) {
    const std::uint8_t* at = Take(RoomGridBytes);
    if (!at) return;
    ForEachCellInFileOrder(grid, [&](RoomCell& cell) {
      cell.Kind = at[0];
      cell.Company = static_cast<std::int16_t>(Little16(at + 1));
      at += CellBytes;
    });
  }

  template <std::size_t N>
  void Bytes(std::array<std::uint8_t, N>& values) {
    if (const std::uint8_t* at = Take(N)) std::memcpy(values.data(), at, N);
  }

  std::string Text(const TextPlace& place) {
    const std::uint32_t count = static_cast<std::uint16_t>(Int16());
    if (failure_) return {};
    if (count > MaxStoredTextBytes) {
      Fail("セーブファイルの" + place.Describe() + "の長さが正しくありません");
      return {};
    }
    if (count > bytes_.size() - at_) {
      Fail("セーブファイルの" + place.Describe() + "がファイルの終わりを越えています");
      return {};
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + at_), count);
    at_ += count;
    auto decoded = Cp932ToUtf8(raw);
    if (!decoded) {
      Fail("セーブファイルの" + place.Describe() + "に読めない文字があります");
      return {};
    }
    return std::move(*decoded);
  }

 private:
  static std::uint16_t Little16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }

  // The next count bytes, or nothing (and the failure kept) when the file ends before them.
  const std::uint8_t* Take(std::size_t count) {
    if (failure_) return nullptr;
    if (count > bytes_.size() - at_) {
      Fail("セーブファイルが短すぎます（記録の途中で終わっています）");
      return nullptr;
    }
    const std::uint8_t* at = bytes_.data() + at_;
    at_ += count;
    return at;
  }

  void Fail(std::string why) {
    if (!failure_) failure_ = std::move(why);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  std::optional<std::string> failure_;
};

// One routine for both directions keeps the member order in a single place: the visitor is either the
// writer (over a const record) or the reader, and Field/TextField bind each member to it.
template <typename Record, typename Visit>
void VisitRecord(Record& state, Visit& visit) {
  visit.Field(state.RoomGrid);
  visit.Field(state.EventCalendar);
  visit.Field(state.Reserved0);

  auto& building = state.Building;
  visit.TextField(building.Reserved1, TextPlace{"予備の文字列"});
  visit.TextField(building.BuildingName, TextPlace{"ビル名"});
  visit.Field(building.BuildingLevel);
  visit.Field(building.Funds);
  visit.Field(building.FloorCount);
  visit.Field(building.UnderConstruction);
  visit.Field(building.Reserved2);
  visit.Field(building.Ledger.LastYearFunds);
  for (auto& result : building.Ledger.MonthResults) visit.Field(result);
  visit.TextField(building.Ledger.MonthReport, TextPlace{"月の報告"});
  visit.TextField(building.Ledger.YearReport, TextPlace{"年の報告"});
  visit.Field(building.Today.Year);
  visit.Field(building.Today.Month);
  visit.Field(building.Today.Week);
  for (int index = 0; index < CompanyEntries; ++index) {
    auto& company = building.Companies[static_cast<std::size_t>(index)];
    visit.TextField(company.Name, TextPlace{"", index});
    visit.Field(company.Level);
    visit.Field(company.Genre);
    visit.Field(company.RoomCost);
    visit.Field(company.Profit);
    visit.Field(company.Kind);
    visit.Field(company.Rooms);
    visit.Field(company.MinRooms);
    visit.Field(company.Status);
    visit.Field(company.Expectation);
    visit.Field(company.RoomFloors);
    visit.Field(company.RoomSlots);
  }
  for (auto& flag : state.ReservedFlags) visit.Field(flag);
}

struct WritingVisit {
  RecordWriter& writer;
  std::optional<std::string> refusal;

  void Field(std::uint8_t value) { writer.Byte(value); }
  void Field(std::int16_t value) { writer.Int16(value); }
  void Field(std::int32_t value) { writer.Int32(value); }
  void Field(const RoomGridTable& grid) { writer.Grid(grid); }
  void Field(const EventCalendarTable& calendar) { writer.Bytes(calendar.Codes); }
  void Field(const std::array<std::uint8_t, RoomListSize>& list) { writer.Bytes(list); }
  void TextField(const std::string& text, const TextPlace& place) {
    if (!refusal) refusal = writer.Text(text, place);
  }
};

struct ReadingVisit {
  RecordReader& reader;

  void Field(std::uint8_t& value) { value = reader.Byte(); }
  void Field(std::int16_t& value) { value = reader.Int16(); }
  void Field(std::int32_t& value) { value = reader.Int32(); }
  void Field(RoomGridTable& grid) { reader.Grid(grid); }
  void Field(EventCalendarTable& calendar) { reader.Bytes(calendar.Codes); }
  void Field(std::array<std::uint8_t, RoomListSize>& list) { reader.Bytes(list); }
  void TextField(std::string& text, const TextPlace& place) { text = reader.Text(place); }
};

}  // namespace

bool HoldsNoGame(const GameState& state) {
  // Built once: a record is large, and the comparison usually stops at its first cells.
  static const GameState empty;
  return state == empty;
}

std::optional<std::string> SerializeGameState(const GameState& state, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  bytes.reserve(EmptyRecordBytes + 64);
  RecordWriter writer(bytes);
  WritingVisit visit{writer, std::nullopt};
  VisitRecord(state, visit);
  if (visit.refusal) {
    bytes.clear();
    return visit.refusal;
  }
  return std::nullopt;
}

std::optional<std::string> ParseGameState(std::span<const std::uint8_t> bytes, GameState& state) {
  if (bytes.size() < EmptyRecordBytes)
    return "セーブファイルが短すぎます（" + std::to_string(bytes.size()) + "バイト、少なくとも" +
           std::to_string(EmptyRecordBytes) + "バイト必要です）";
  // Built aside so a refused file leaves the running game as it was. The record read aside is kept for the next
  // load, which overwrites every member of it: neither a new record nor its clearing is needed each time, and
  // copying it over keeps the buffers of the running game's texts.
  thread_local const auto loaded = std::make_unique<GameState>();
  RecordReader reader(bytes);
  ReadingVisit visit{reader};
  VisitRecord(*loaded, visit);
  if (reader.Failure()) return reader.Failure();
  if (auto breach = FindInvariantBreach(*loaded)) return "セーブファイルの内容が正しくありません：" + *breach;
  if (HoldsNoGame(*loaded)) return std::string(NoGameInFileText);
  state = *loaded;
  return std::nullopt;
}

}  // namespace velmora
