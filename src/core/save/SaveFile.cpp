// The save file's bytes: the whole record packed member by member, little-endian, texts in code page 932.
#include "core/save/SaveFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/language/Translation.h"
#include "core/save/RecordCheck.h"

namespace velmora {

namespace {

// The bits of a byte, which the numbers are stored in least significant first.
constexpr int ByteBits = std::numeric_limits<std::uint8_t>::digits;
// Room beyond the empty record for the texts of most records.
constexpr std::size_t TextBytesReserve = 64;

// Names a text in a message, built only when a message is needed (most saves and loads need none).
struct TextPlace {
  static constexpr int NotACompany = -1;

  const char* Name = "";      // the member's name, for the texts outside the company table
  int Company = NotACompany;  // else the company whose name it is

  std::string Describe() const {
    return Company < 0 ? Tr(Name) : Tr("会社{number}の名前", {{"number", std::to_string(Company)}});
  }
};

constexpr std::size_t CellBytes = 3;
constexpr std::size_t RoomGridBytes = CellBytes * SlotCount * (MaxFloor + 1);

// The room grid in file order: floors 0..100 of slot 0 first, then slot 1, and so on.
template <typename Grid, typename Each>
void ForEachCellInFileOrder(Grid& grid, Each each) {
  for (std::size_t slot = 0; slot < SlotCount; ++slot)
    for (std::size_t floor = 0; floor <= MaxFloor; ++floor) each(grid[floor][slot]);
}

// The file stores a yes-or-no as 16 bits: -1 for yes, 0 for no.
constexpr std::int16_t StoredTrue = -1;
constexpr std::int16_t StoredFalse = 0;

// Appends little-endian numbers and counted texts; the first text that cannot be written is kept as the refusal.
class RecordWriter {
 public:
  explicit RecordWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  const std::optional<std::string>& Refusal() const { return refusal_; }

  void Field(std::uint8_t value) { bytes_.push_back(value); }
  void Field(std::int16_t value) { Unsigned(static_cast<std::uint16_t>(value), sizeof(std::uint16_t)); }
  void Field(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), sizeof(std::uint32_t)); }
  void Field(bool flag) { Field(flag ? StoredTrue : StoredFalse); }
  // Kinds, statuses and event codes are stored as their one-byte numbers.
  template <typename Code>
  requires std::is_enum_v<Code>
  void Field(Code code) { Field(static_cast<std::uint8_t>(code)); }

  void Field(const RoomGridTable& grid) {
    ForEachCellInFileOrder(grid, [&](const RoomCell& cell) {
      Field(cell.Kind);
      Field(cell.Company);
    });
  }

  template <std::size_t N>
  void Field(const std::array<std::uint8_t, N>& values) {
    bytes_.insert(bytes_.end(), values.begin(), values.end());
  }
  // An event code is stored as its byte, so the calendar goes out as one block.
  template <std::size_t N>
  void Field(const std::array<EventCode, N>& codes) {
    static_assert(sizeof(EventCode) == sizeof(std::uint8_t));
    const auto* first = reinterpret_cast<const std::uint8_t*>(codes.data());
    bytes_.insert(bytes_.end(), first, first + N);
  }

  // Refuses rather than writing a text that would not read back as it is.
  void Text(const std::string& utf8, const TextPlace& place) {
    if (refusal_) return;
    const CodecResult result = Utf8ToCp932(utf8, encoded_);
    // A converter that could not be opened is no fault of this text: the player is told so, not which text.
    if (result.Outcome == CodecOutcome::NoConverter) {
      refusal_ = NoConverterMessage(result.Error);
      return;
    }
    if (!result.Converted() || encoded_.size() > MaxStoredTextBytes) {
      refusal_ = Tr("{place}：{refusal}",
                    {{"place", place.Describe()}, {"refusal", StoredTextRefusal(utf8).value_or(Tr("保存できません"))}});
      return;
    }
    Unsigned(static_cast<std::uint32_t>(encoded_.size()), sizeof(std::uint16_t));
    bytes_.insert(bytes_.end(), encoded_.begin(), encoded_.end());
  }

 private:
  void Unsigned(std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (ByteBits * i)));
  }

  std::vector<std::uint8_t>& bytes_;
  std::string encoded_;  // the text being written, its storage reused from text to text
  std::optional<std::string> refusal_;
};

// Reads little-endian numbers and counted texts, each read checked against the end of the bytes. The first
// failure in file order is kept for the player; every read after it leaves its member as it is, since a record
// that failed is thrown away.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  const std::optional<std::string>& Failure() const { return failure_; }
  // Whether a yes-or-no held a number other than -1 or 0; refused once the record has been read whole, with the
  // record's other checks.
  bool UnreadableFlag() const { return unreadableFlag_; }

  void Field(std::uint8_t& value) {
    if (const std::uint8_t* at = Take(sizeof(std::uint8_t))) value = at[0];
  }
  void Field(std::int16_t& value) {
    if (const std::uint8_t* at = Take(sizeof(std::uint16_t))) value = static_cast<std::int16_t>(Little16(at));
  }
  void Field(std::int32_t& value) {
    if (const std::uint8_t* at = Take(sizeof(std::uint32_t)))
      value = static_cast<std::int32_t>(Little16(at) | static_cast<std::uint32_t>(Little16(at + sizeof(std::uint16_t)))
                                                           << std::numeric_limits<std::uint16_t>::digits);
  }

  void Field(bool& flag) {
    std::int16_t stored = StoredFalse;
    Field(stored);
    flag = stored == StoredTrue;
    if (stored != StoredTrue && stored != StoredFalse) unreadableFlag_ = true;
  }
  template <typename Code>
  requires std::is_enum_v<Code>
  void Field(Code& code) {
    if (const std::uint8_t* at = Take(sizeof(Code))) code = static_cast<Code>(at[0]);
  }

  void Field(RoomGridTable& grid) {
    const std::uint8_t* at = Take(RoomGridBytes);
    if (!at) return;
    ForEachCellInFileOrder(grid, [&](RoomCell& cell) {
      cell = RoomCell{static_cast<CompanyKind>(at[0]), static_cast<std::int16_t>(Little16(at + sizeof(CompanyKind)))};
      at += CellBytes;
    });
  }

  template <std::size_t N>
  void Field(std::array<std::uint8_t, N>& values) {
    if (const std::uint8_t* at = Take(N)) std::copy_n(at, N, values.begin());
  }
  // The calendar comes in as one block of codes, each its byte; any byte is a code (a damaged one does nothing).
  template <std::size_t N>
  void Field(std::array<EventCode, N>& codes) {
    static_assert(sizeof(EventCode) == sizeof(std::uint8_t));
    if (const std::uint8_t* at = Take(N)) std::memcpy(codes.data(), at, N);
  }

  // A text is its byte count, then its bytes in code page 932.
  void Text(std::string& text, const TextPlace& place) {
    std::int16_t stored = 0;
    Field(stored);
    const auto count = static_cast<std::uint16_t>(stored);
    if (count > MaxStoredTextBytes) {
      Fail(Tr("セーブファイルの{place}の長さが正しくありません", {{"place", place.Describe()}}));
    } else if (count > Left()) {
      Fail(Tr("セーブファイルの{place}がファイルの終わりを越えています", {{"place", place.Describe()}}));
    } else {
      const std::string_view cp932(reinterpret_cast<const char*>(at_), count);
      at_ += count;
      const CodecResult result = Cp932ToUtf8(cp932, text);
      if (result.Outcome == CodecOutcome::NoConverter)
        Fail(NoConverterMessage(result.Error));
      else if (result.Outcome == CodecOutcome::BadText)
        Fail(Tr("セーブファイルの{place}に読めない文字があります", {{"place", place.Describe()}}));
    }
  }

 private:
  static std::uint16_t Little16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[sizeof(std::uint8_t)] << ByteBits);
  }

  std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

  // The next count bytes, or nothing when the bytes end before them.
  const std::uint8_t* Take(std::size_t count) {
    if (count > Left()) {
      Fail(Tr("セーブファイルが短すぎます（記録の途中で終わっています）"));
      return nullptr;
    }
    const std::uint8_t* at = at_;
    at_ += count;
    return at;
  }

  // Keeps the first failure and leaves nothing more to read, so every later read fails at once.
  void Fail(std::string why) {
    if (!failure_) failure_ = std::move(why);
    end_ = at_;
  }

  const std::uint8_t* at_;
  const std::uint8_t* end_;
  std::optional<std::string> failure_;
  bool unreadableFlag_ = false;
};

// The member order of the file, for both directions: visit is the writer (over a const record) or the reader.
template <typename Record, typename Visit>
void VisitRecord(Record& state, Visit& visit) {
  visit.Field(state.RoomGrid);
  visit.Field(state.EventCalendar.Codes);
  visit.Field(state.Reserved0);

  auto& building = state.Building;
  visit.Text(building.Reserved1, TextPlace{Untranslated("予備の文字列")});
  visit.Text(building.BuildingName, TextPlace{Untranslated("ビル名")});
  visit.Field(building.BuildingLevel);
  visit.Field(building.Funds);
  visit.Field(building.FloorCount);
  visit.Field(building.UnderConstruction);
  visit.Field(building.Reserved2);
  visit.Field(building.Ledger.LastYearFunds);
  for (auto& result : building.Ledger.MonthResults) visit.Field(result);
  visit.Text(building.Ledger.MonthReport, TextPlace{Untranslated("月の報告")});
  visit.Text(building.Ledger.YearReport, TextPlace{Untranslated("年の報告")});
  visit.Field(building.Today.Year);
  visit.Field(building.Today.Month);
  visit.Field(building.Today.Week);
  for (int index = 0; index < CompanyEntries; ++index) {
    auto& company = building.Companies[static_cast<std::size_t>(index)];
    visit.Text(company.Name, TextPlace{"", index});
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
  for (auto& reserved : state.ReservedFlags) visit.Field(reserved);
}

}  // namespace

bool HoldsNoGame(const GameState& state) {
  // Built once: a record is large, and the comparison usually stops at its first cells.
  static const GameState empty;
  return state == empty;
}

std::optional<std::string> SerializeGameState(const GameState& state, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  bytes.reserve(EmptyRecordBytes + TextBytesReserve);
  RecordWriter writer(bytes);
  VisitRecord(state, writer);
  if (writer.Refusal()) bytes.clear();
  return writer.Refusal();
}

std::optional<std::string> ParseGameState(std::span<const std::uint8_t> bytes, GameState& state) {
  if (bytes.size() < EmptyRecordBytes)
    return Tr("セーブファイルが短すぎます（{bytes}バイト、少なくとも{needed}バイト必要です）",
              {{"bytes", std::to_string(bytes.size())}, {"needed", std::to_string(EmptyRecordBytes)}});
  // Read aside, so that a refused file leaves the running game as it was.
  auto candidate = std::make_unique<GameState>();
  RecordReader reader(bytes);
  VisitRecord(*candidate, reader);
  if (reader.Failure()) return reader.Failure();
  if (reader.UnreadableFlag()) return Tr("セーブファイルの内容が正しくありません：工事中の印が正しくありません");
  if (auto breach = FindInvariantBreach(*candidate))
    return Tr("セーブファイルの内容が正しくありません：{breach}", {{"breach", *breach}});
  // Only the empty record is all zero, and it holds no game.
  if (HoldsNoGame(*candidate)) return Tr(NoGameInFileText);
  state = std::move(*candidate);
  return std::nullopt;
}

}  // namespace velmora
