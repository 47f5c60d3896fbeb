// The save file's bytes: the whole record packed member by member, little-endian, texts in code page 932.
#include "core/save/SaveFile.h"

#include <memory>

#include "core/save/RecordCheck.h"

namespace velmora {

namespace {

// Appends little-endian numbers and counted texts.
class RecordWriter {
 public:
  explicit RecordWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  void Byte(std::uint8_t value) { bytes_.push_back(value); }
  void Int16(std::int16_t value) { Unsigned(static_cast<std::uint16_t>(value), 2); }
  void Int32(std::int32_t value) { Unsigned(static_cast<std::uint32_t>(value), 4); }

  // Refuses rather than writing a text that would not read back as it is.
  std::optional<std::string> Text(const std::string& utf8, const std::string& where) {
    const auto encoded = Utf8ToCp932(utf8);
    if (!encoded || encoded->size() > MaxStoredTextBytes) {
      const auto why = StoredTextRefusal(utf8);
      return where + "：" + why.value_or("保存できません");
    }
    Unsigned(static_cast<std::uint32_t>(encoded->size()), 2);
    bytes_.insert(bytes_.end(), encoded->begin(), encoded->end());
    return std::nullopt;
  }

 private:
  void Unsigned(std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  std::vector<std::uint8_t>& bytes_;
};

// Reads little-endian numbers and counted texts; the first failure is kept and later reads do nothing.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  const std::optional<std::string>& Failure() const { return failure_; }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Unsigned(1)); }
  std::int16_t Int16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(Unsigned(2))); }
  std::int32_t Int32() { return static_cast<std::int32_t>(Unsigned(4)); }

  std::string Text(const char* where) {
    const std::uint32_t count = Unsigned(2);
    if (failure_) return {};
    if (count > MaxStoredTextBytes) {
      Fail(std::string("セーブファイルの") + where + "の長さが正しくありません");
      return {};
    }
    if (count > bytes_.size() - at_) {
      Fail(std::string("セーブファイルの") + where + "がファイルの終わりを越えています");
      return {};
    }
    const std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + at_), count);
    at_ += count;
    auto decoded = Cp932ToUtf8(raw);
    if (!decoded) {
      Fail(std::string("セーブファイルの") + where + "に読めない文字があります");
      return {};
    }
    return std::move(*decoded);
  }

 private:
  std::uint32_t Unsigned(std::size_t width) {
    if (failure_) return 0;
    if (width > bytes_.size() - at_) {
      Fail("セーブファイルが短すぎます（記録の途中で終わっています）");
      return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += width;
    return value;
  }

  void Fail(std::string why) {
    if (!failure_) failure_ = std::move(why);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  std::optional<std::string> failure_;
};

std::string CompanyNameWhere(int index) { return "会社" + std::to_string(index) + "の名前"; }

// One routine for both directions keeps the member order in a single place: the visitor is either the
// writer (over a const record) or the reader, and Field/TextField bind each member to it.
template <typename Record, typename Visit>
void VisitRecord(Record& state, Visit& visit) {
  for (std::size_t slot = 0; slot < SlotCount; ++slot)
    for (std::size_t floor = 0; floor <= MaxFloor; ++floor) {
      auto& cell = state.RoomGrid[floor][slot];
      visit.Field(cell.Kind);
      visit.Field(cell.Company);
    }
  for (std::size_t week = 0; week <= WeeksPerMonth; ++week)
    for (std::size_t month = 0; month <= MonthsPerYear; ++month)
      for (std::size_t year = 0; year <= MaxYear; ++year) visit.Field(state.EventCalendar[year][month][week]);
  visit.Field(state.Reserved0);

  auto& building = state.Building;
  visit.TextField(building.Reserved1, "予備の文字列");
  visit.TextField(building.BuildingName, "ビル名");
  visit.Field(building.BuildingLevel);
  visit.Field(building.Funds);
  visit.Field(building.FloorCount);
  visit.Field(building.UnderConstruction);
  visit.Field(building.Reserved2);
  visit.Field(building.Ledger.LastYearFunds);
  for (auto& result : building.Ledger.MonthResults) visit.Field(result);
  visit.TextField(building.Ledger.MonthReport, "月の報告");
  visit.TextField(building.Ledger.YearReport, "年の報告");
  visit.Field(building.Today.Year);
  visit.Field(building.Today.Month);
  visit.Field(building.Today.Week);
  for (int index = 0; index < CompanyEntries; ++index) {
    auto& company = building.Companies[static_cast<std::size_t>(index)];
    visit.TextField(company.Name, CompanyNameWhere(index));
    visit.Field(company.Level);
    visit.Field(company.Genre);
    visit.Field(company.RoomCost);
    visit.Field(company.Profit);
    visit.Field(company.Kind);
    visit.Field(company.Rooms);
    visit.Field(company.MinRooms);
    visit.Field(company.Status);
    visit.Field(company.Expectation);
    for (auto& floor : company.RoomFloors) visit.Field(floor);
    for (auto& slot : company.RoomSlots) visit.Field(slot);
  }
  for (auto& flag : state.ReservedFlags) visit.Field(flag);
}

struct WritingVisit {
  RecordWriter& writer;
  std::optional<std::string> refusal;

  void Field(std::uint8_t value) { writer.Byte(value); }
  void Field(std::int16_t value) { writer.Int16(value); }
  void Field(std::int32_t value) { writer.Int32(value); }
  void TextField(const std::string& text, const std::string& where) {
    if (!refusal) refusal = writer.Text(text, where);
  }
};

struct ReadingVisit {
  RecordReader& reader;

  void Field(std::uint8_t& value) { value = reader.Byte(); }
  void Field(std::int16_t& value) { value = reader.Int16(); }
  void Field(std::int32_t& value) { value = reader.Int32(); }
  void TextField(std::string& text, const std::string& where) { text = reader.Text(where.c_str()); }
};

}  // namespace

bool HoldsNoGame(const GameState& state) { return state == GameState{}; }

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
  // Built aside so a refused file leaves the running game as it was.
  auto loaded = std::make_unique<GameState>();
  RecordReader reader(bytes);
  ReadingVisit visit{reader};
  VisitRecord(*loaded, visit);
  if (reader.Failure()) return reader.Failure();
  if (auto breach = FindInvariantBreach(*loaded)) return "セーブファイルの内容が正しくありません：" + *breach;
  if (HoldsNoGame(*loaded)) return std::string(NoGameInFileText);
  state = std::move(*loaded);
  return std::nullopt;
}

}  // namespace velmora
