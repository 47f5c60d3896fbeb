// The save file's bytes: the whole record packed member by member, little-endian, texts in code page 932.
#include "core/save/SaveFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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

// Copies a block between the file's bytes and the record. A large one (the calendar) goes through memmove,
// which GCC leaves to the C library, whose copy runs at full speed at any alignment; GCC's inline copy of a
// large known size, a string move, is several times slower from the odd offset the file puts the calendar at.
// A small one (a room list) is quickest inline.
template <std::size_t N>
void CopyBlock(void* to, const void* from) {
  if constexpr (N > 1024)
    std::memmove(to, from, N);
  else
    std::memcpy(to, from, N);
}

constexpr std::size_t CellBytes = 3;

// The file stores a yes-or-no as 16 bits: -1 for yes, 0 for no.
constexpr std::int16_t StoredTrue = -1;
constexpr std::int16_t StoredFalse = 0;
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
      at[0] = static_cast<std::uint8_t>(cell.Kind);
      at[1] = static_cast<std::uint8_t>(company);
      at[2] = static_cast<std::uint8_t>(company >> 8);
      at += CellBytes;
    });
  }

  template <std::size_t N>
  void Bytes(const std::array<std::uint8_t, N>& values) {
    CopyBlock<N>(Grow(N), values.data());
  }

  void Calendar(const EventCalendarTable& calendar) {
    std::uint8_t* at = Grow(EventCalendarTable::Size);
    for (const EventCode code : calendar.Codes) *at++ = static_cast<std::uint8_t>(code);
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

// How much a reader checks its reads against the end of the bytes. A load's first walk checks only its texts:
// with each it makes sure that the bytes left hold the text and every member of fixed size still to come, so
// no other read can pass the end (where that fails, a walk checking every read finds the exact failure). The
// second walk reads only bytes that the first has read whole.
enum class Bounds { EveryRead, TextsOnly, None };

// Reads little-endian numbers and counted texts; the first failure is kept and later reads do nothing. Checking
// every read, it checks each block (the grid, the calendar, a room list) against the end of the file once.
template <Bounds bounds>
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes)
      : begin_(bytes.data()), at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  const std::optional<std::string>& Failure() const { return failure_; }

  std::uint8_t Byte() {
    const std::uint8_t* at = Take(1);
    return Failed(at) ? 0 : at[0];
  }
  std::int16_t Int16() {
    const std::uint8_t* at = Take(2);
    return Failed(at) ? 0 : static_cast<std::int16_t>(Little16(at));
  }
  std::int32_t Int32() {
    const std::uint8_t* at = Take(4);
    if (Failed(at)) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
                                     static_cast<std::uint32_t>(at[2]) << 16 |
                                     static_cast<std::uint32_t>(at[3]) << 24);
  }

  // Most rooms of a building are empty: the grid starts cleared, and only cells whose bytes are not all zero,
  // found a stretch of 64 bytes at a time, are read.
  void Grid(RoomGridTable& grid) {
    const std::uint8_t* at = Take(RoomGridBytes);
    if (!at) return;
    grid = RoomGridTable{};
    constexpr std::size_t stretch = 64;
    for (std::size_t start = 0; start < RoomGridBytes; start += stretch) {
      const std::size_t end = std::min(start + stretch, RoomGridBytes);
      if (AllZero(at + start, end - start)) continue;
      // The cells that have a byte in the stretch, the first and last perhaps only in part.
      for (std::size_t cell = start / CellBytes; cell * CellBytes < end; ++cell) {
        const std::uint8_t* bytes = at + cell * CellBytes;
        if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0) continue;
        const auto [slot, floor] = std::div(static_cast<int>(cell), MaxFloor + 1);
        grid[static_cast<std::size_t>(floor)][static_cast<std::size_t>(slot)] =
            RoomCell{static_cast<CompanyKind>(bytes[0]), static_cast<std::int16_t>(Little16(bytes + 1))};
      }
    }
  }

  void Skip(std::size_t count) { Take(count); }

  void Calendar(EventCalendarTable& calendar) {
    const std::uint8_t* at = Take(EventCalendarTable::Size);
    if (at == nullptr) return;
    for (EventCode& code : calendar.Codes) code = static_cast<EventCode>(*at++);
  }

  template <std::size_t N>
  void Bytes(std::array<std::uint8_t, N>& values) {
    if (const std::uint8_t* at = Take(N)) CopyBlock<N>(values.data(), at);
  }

  // Reads only the first used values of the N that the file holds.
  template <std::size_t N>
  void Bytes(std::array<std::uint8_t, N>& values, std::size_t used) {
    const std::uint8_t* at = Take(N);
    if (at && used > 0) std::memcpy(values.data(), at, std::min(used, N));  // most companies have no rooms
  }

  // Reads a text into text, reusing its storage. Most texts of a record are empty, and an empty one is read
  // here, inline; the others out of line.
  void Text(const TextPlace& place, std::string& text) {
    const std::uint32_t count = static_cast<std::uint16_t>(Int16());
    text.clear();
    if (count == 0 || failure_) return;
    CountedText(count, place, text);
  }

  // Passes over a text that an earlier walk has read.
  void SkipText() { Skip(static_cast<std::uint16_t>(Int16())); }

 private:
  // The count bytes of a text after its count: checked against the end of the file, then decoded.
  [[gnu::noinline]] void CountedText(std::uint32_t count, const TextPlace& place, std::string& text) {
    if (count > MaxStoredTextBytes) {
      Fail("セーブファイルの" + place.Describe() + "の長さが正しくありません");
      return;
    }
    if (count > Left()) {
      Fail("セーブファイルの" + place.Describe() + "がファイルの終わりを越えています");
      return;
    }
    if constexpr (bounds == Bounds::TextsOnly) {
      // The members of fixed size read so far, and so those still to come, whose bytes must follow the text.
      const auto fixedRead = static_cast<std::size_t>(at_ - begin_) - textBytes_;
      if (Left() - count < EmptyRecordBytes - fixedRead) {
        FailShort();
        return;
      }
      textBytes_ += count;
    }
    const std::string_view raw(reinterpret_cast<const char*>(at_), count);
    at_ += count;
    if (!Cp932ToUtf8(raw, text)) {
      text.clear();
      Fail("セーブファイルの" + place.Describe() + "に読めない文字があります");
    }
  }

  static std::uint16_t Little16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }

  // Whether count bytes (at most 64) are all zero, read a word at a time; a whole stretch of 64 unrolled.
  static bool AllZero(const std::uint8_t* at, std::size_t count) {
    const auto word = [&](std::size_t i) {
      std::uint64_t bytes;
      std::memcpy(&bytes, at + i, 8);
      return bytes;
    };
    std::uint64_t any = 0;
    if (count == 64) {
#pragma GCC unroll 8
      for (std::size_t i = 0; i < 64; i += 8) any |= word(i);
    } else {
      std::size_t i = 0;
      for (; i + 8 <= count; i += 8) any |= word(i);
      for (; i < count; ++i) any |= at[i];
    }
    return any == 0;
  }

  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

  static bool Failed(const std::uint8_t* at) { return bounds == Bounds::EveryRead && at == nullptr; }

  // The next count bytes, or nothing (and the failure kept) when the file ends before them.
  const std::uint8_t* Take(std::size_t count) {
    if constexpr (bounds == Bounds::EveryRead) {
      if (count > Left()) [[unlikely]] {
        FailShort();
        return nullptr;
      }
    }
    const std::uint8_t* at = at_;
    at_ += count;
    return at;
  }

  // Out of line, so that every read, inlined, stays a comparison and an addition.
  [[gnu::noinline, gnu::cold]] void FailShort() { Fail("セーブファイルが短すぎます（記録の途中で終わっています）"); }

  // Moves the end to where reading stopped, so every later read fails on the one comparison in Take.
  void Fail(std::string why) {
    if (!failure_) failure_ = std::move(why);
    end_ = at_;
  }

  const std::uint8_t* begin_;
  const std::uint8_t* at_;
  const std::uint8_t* end_;
  std::size_t textBytes_ = 0;  // the bytes of the texts read so far
  std::optional<std::string> failure_;
};

// One routine for both directions keeps the member order in a single place: the visitor is the writer (over
// a const record) or one of the two readers, and Field, RoomList and TextField bind each member to it.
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
    // Rooms is visited first, so a reader has its value here.
    visit.RoomList(company.RoomFloors, company.Rooms);
    visit.RoomList(company.RoomSlots, company.Rooms);
  }
  for (auto& flag : state.ReservedFlags) visit.Field(flag);
}

struct WritingVisit {
  RecordWriter& writer;
  std::optional<std::string> refusal;

  void Field(std::uint8_t value) { writer.Byte(value); }
  void Field(std::int16_t value) { writer.Int16(value); }
  void Field(std::int32_t value) { writer.Int32(value); }
  void Field(CompanyKind kind) { writer.Byte(static_cast<std::uint8_t>(kind)); }
  void Field(CompanyStatus status) { writer.Byte(static_cast<std::uint8_t>(status)); }
  void Field(bool flag) { writer.Int16(flag ? StoredTrue : StoredFalse); }
  void Field(const RoomGridTable& grid) { writer.Grid(grid); }
  void Field(const EventCalendarTable& calendar) { writer.Calendar(calendar); }
  void RoomList(const std::array<std::uint8_t, RoomListSize>& list, std::uint8_t) { writer.Bytes(list); }
  void TextField(const std::string& text, const TextPlace& place) {
    if (!refusal) refusal = writer.Text(text, place);
  }
};

// A load reads the bytes twice. The first walk reads what the record checks look at into a scratch record
// and decodes the texts; only a record that passes is read, by the second walk, into the running game, which
// a refused file therefore never touches. Neither walk copies the record as a whole.
using RecordTexts = std::array<std::string, TextsPerRecord>;

template <Bounds bounds>
struct NumberReading {
  RecordReader<bounds>& reader;

  void Field(std::uint8_t& value) { value = reader.Byte(); }
  void Field(std::int16_t& value) { value = reader.Int16(); }
  void Field(std::int32_t& value) { value = reader.Int32(); }
  void Field(CompanyKind& kind) { kind = static_cast<CompanyKind>(reader.Byte()); }
  void Field(CompanyStatus& status) { status = static_cast<CompanyStatus>(reader.Byte()); }
  // A yes-or-no stored as anything but -1 or 0 is kept aside, to be refused once the walk has read the record.
  void Field(bool& flag) {
    const std::int16_t stored = reader.Int16();
    flag = stored == StoredTrue;
    if (stored != StoredTrue && stored != StoredFalse) unreadableFlag = true;
  }

  bool unreadableFlag = false;
};

// Skips what no check reads: the calendar, and each room list past the company's rooms.
template <Bounds bounds>
struct CheckingVisit : NumberReading<bounds> {
  RecordTexts& texts;
  std::size_t next = 0;

  using NumberReading<bounds>::reader;
  using NumberReading<bounds>::Field;
  void Field(RoomGridTable& grid) { reader.Grid(grid); }
  void Field(EventCalendarTable&) { reader.Skip(EventCalendarTable::Size); }
  void RoomList(std::array<std::uint8_t, RoomListSize>& list, std::uint8_t rooms) { reader.Bytes(list, rooms); }
  void TextField(std::string&, const TextPlace& place) { reader.Text(place, texts.at(next++)); }
};

// Takes the grid from the checked record and the texts as the first walk decoded them.
struct FillingVisit : NumberReading<Bounds::None> {
  const GameState& checked;
  RecordTexts& texts;
  std::size_t next = 0;

  using NumberReading::Field;
  void Field(RoomGridTable& grid) {
    grid = checked.RoomGrid;
    reader.Skip(RoomGridBytes);
  }
  void Field(EventCalendarTable& calendar) { reader.Calendar(calendar); }
  void RoomList(std::array<std::uint8_t, RoomListSize>& list, std::uint8_t) { reader.Bytes(list); }
  // The running game's old text goes to the list, whose entries the next load replaces.
  void TextField(std::string& text, const TextPlace&) {
    std::string& decoded = texts.at(next++);
    if (!text.empty() || !decoded.empty()) text.swap(decoded);
    reader.SkipText();
  }
};

// The empty record is the only one saved as zeros alone: every text of it is empty, and a text's count is
// written before its bytes.
bool IsEmptyRecord(std::span<const std::uint8_t> bytes) {
  const auto record = bytes.first(EmptyRecordBytes);
  return std::all_of(record.begin(), record.end(), [](std::uint8_t byte) { return byte == 0; });
}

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
  // Kept for the next load: every member the checks read is read again, and the list's texts are replaced.
  thread_local const auto checked = std::make_unique<GameState>();
  thread_local RecordTexts texts;
  RecordReader<Bounds::TextsOnly> checking(bytes);
  CheckingVisit<Bounds::TextsOnly> check{{checking}, texts};
  VisitRecord(*checked, check);
  if (checking.Failure()) {
    // Found again by a walk that checks every read, which stops where the file does and so names the failure
    // that comes first in it.
    RecordReader<Bounds::EveryRead> exact(bytes);
    CheckingVisit<Bounds::EveryRead> exactCheck{{exact}, texts};
    VisitRecord(*checked, exactCheck);
    return exact.Failure().value_or(*checking.Failure());
  }
  if (check.unreadableFlag) return "セーブファイルの内容が正しくありません：工事中の印が正しくありません";
  if (auto breach = FindInvariantBreach(*checked)) return "セーブファイルの内容が正しくありません：" + *breach;
  if (IsEmptyRecord(bytes)) return std::string(NoGameInFileText);
  RecordReader<Bounds::None> filling(bytes);
  FillingVisit fill{{filling}, *checked, texts};
  VisitRecord(state, fill);
  return std::nullopt;
}

}  // namespace velmora
