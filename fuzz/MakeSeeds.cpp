// Writes the fuzz seeds beside the hand-made ones: games with long Japanese texts, and one file for each rule
// a save file can break (each reader failure and each record check), all made from the placed-office seed.
//   make_seeds SEED_FOLDER
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"

namespace {

using velmora::GameState;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

Bytes Serialized(const GameState& state) {
  Bytes bytes;
  if (velmora::SerializeGameState(state, bytes)) std::fprintf(stderr, "cannot serialize a seed\n");
  return bytes;
}

// count full-width characters cycling through kana and kanji that code page 932 holds (two bytes each).
std::string JapaneseText(std::size_t count) {
  static const char* const pieces[] = {"ビル", "経営", "商事", "ホテル", "レストラン", "オフィス", "月", "年",
                                       "万円", "期待度", "工事", "地震", "火災", "銀行", "株式会社", "東京"};
  std::string text;
  for (std::size_t i = 0; text.size() < 3 * count; ++i) text += pieces[i % std::size(pieces)];
  text.resize(3 * count);  // each of these characters is three bytes in UTF-8
  return text;
}

// The offset of BuildingName's count: after RoomGrid, EventCalendar, Reserved0 and an empty Reserved1.
constexpr std::size_t BuildingNameAt = 9295;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_seeds SEED_FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  auto base = std::make_unique<GameState>();
  if (auto why = velmora::ParseGameState(ReadFile(folder + "/placed-office.Oxil"), *base)) {
    std::fprintf(stderr, "placed-office.Oxil: %s\n", why->c_str());
    return 1;
  }
  // The company whose rooms the room rules break: the first player company with a room.
  std::size_t placed = 0;
  for (std::size_t i = velmora::FirstPlayerCompany; i <= velmora::LastPlayerCompany && placed == 0; ++i)
    if (base->Building.Companies[i].Rooms > 0) placed = i;
  if (placed == 0 || !base->Building.Reserved1.empty()) {
    std::fputs("placed-office.Oxil: expected a placed company and an empty Reserved1\n", stderr);
    return 1;
  }
  base->Building.BuildingName = "テストビル";

  int written = 0;
  const auto seed = [&](const char* name, const Bytes& bytes) {
    if (!WriteFile(folder + "/" + name, bytes)) {
      std::fprintf(stderr, "cannot write %s\n", name);
      std::exit(1);
    }
    ++written;
  };
  // A copy of the base with one change, saved as it stands.
  const auto changed = [&](const char* name, const std::function<void(GameState&)>& change) {
    auto state = std::make_unique<GameState>(*base);
    change(*state);
    seed(name, Serialized(*state));
  };

  // Long Japanese texts: every text of the record at 600 characters (about 61 KB in all), and the building
  // name at the longest a text may be.
  changed("long-texts.Oxil", [](GameState& s) {
    s.Building.Reserved1 = JapaneseText(600);
    s.Building.BuildingName = JapaneseText(600);
    s.Building.Ledger.MonthReport = JapaneseText(600);
    s.Building.Ledger.YearReport = JapaneseText(600);
    for (auto& company : s.Building.Companies) company.Name = JapaneseText(600);
  });
  changed("longest-name.Oxil", [](GameState& s) { s.Building.BuildingName = JapaneseText(16383) + "A"; });

  // The reader's own refusals.
  Bytes bytes = Serialized(*base);
  const auto patched = [&](const char* name, const std::function<void(Bytes&)>& change) {
    Bytes copy = bytes;
    change(copy);
    seed(name, copy);
  };
  patched("broken-text-too-long.Oxil", [](Bytes& b) {
    b[BuildingNameAt] = 0x00;
    b[BuildingNameAt + 1] = 0x80;  // 32768
  });
  patched("broken-text-past-end.Oxil", [](Bytes& b) {
    b[BuildingNameAt] = 0xFF;
    b[BuildingNameAt + 1] = 0x7F;  // 32767, more than the file holds after it
  });
  patched("broken-unreadable-text.Oxil", [](Bytes& b) {
    b[BuildingNameAt + 2] = 0xFF;  // no character of code page 932 starts with this byte
  });
  patched("broken-cut-short.Oxil", [](Bytes& b) { b.resize(b.size() - 1); });
  seed("broken-too-short.Oxil", Bytes(bytes.begin(), bytes.begin() + 100));

  // Each record check broken once.
  using velmora::Company;
  changed("broken-building-level.Oxil", [](GameState& s) { s.Building.BuildingLevel = 4; });
  changed("broken-floor-count.Oxil", [](GameState& s) { s.Building.FloorCount = 101; });
  changed("broken-construction-flag.Oxil", [](GameState& s) { s.Building.UnderConstruction = 1; });
  changed("broken-date.Oxil", [](GameState& s) { s.Building.Today.Month = 13; });
  changed("broken-company-kind.Oxil", [](GameState& s) { s.Building.Companies[5].Kind = 5; });
  changed("broken-company-level.Oxil", [](GameState& s) { s.Building.Companies[5].Level = 4; });
  changed("broken-company-status.Oxil", [](GameState& s) { s.Building.Companies[5].Status = 4; });
  changed("broken-expectation.Oxil", [](GameState& s) { s.Building.Companies[5].Expectation = 101; });
  changed("broken-room-floor.Oxil", [&](GameState& s) { s.Building.Companies[placed].RoomFloors[0] = 101; });
  changed("broken-room-slot.Oxil", [&](GameState& s) { s.Building.Companies[placed].RoomSlots[0] = 9; });
  changed("broken-room-of-another.Oxil", [&](GameState& s) {
    const Company& company = s.Building.Companies[placed];
    s.RoomGrid[company.RoomFloors[0]][company.RoomSlots[0]].Company = static_cast<std::int16_t>(placed + 1);
  });
  changed("broken-cell-company.Oxil", [](GameState& s) { s.RoomGrid[50][4] = {velmora::KindOffice, 27}; });
  changed("broken-cell-kind.Oxil", [&](GameState& s) {
    s.RoomGrid[50][4] = {5, static_cast<std::int16_t>(placed)};
  });
  changed("broken-cell-unlisted.Oxil", [&](GameState& s) {
    s.RoomGrid[50][4] = {s.Building.Companies[placed].Kind, static_cast<std::int16_t>(placed)};
  });
  seed("broken-no-game.Oxil", Serialized(GameState{}));

  std::printf("%d seeds written to %s\n", written, folder.c_str());
  return 0;
}
