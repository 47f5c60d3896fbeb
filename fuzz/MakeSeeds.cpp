// Writes the fuzz seeds beside the hand-made ones: games with long Japanese texts, and one file for each reason
// the loader can give for refusing a file (each reader failure at each text, and each record check), all made
// from the placed-office seed. Each seed is loaded as it is written and must give the reason it was made for.
//   make_seeds SEED_FOLDER
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LoadRefusals.h"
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
  static const char* const pieces[] = {"ビル", "経営", "商事",     "ホテル", "レストラン", "オフィス",
                                       "月",   "年",   "万円",     "期待度", "工事",       "地震",
                                       "火災", "銀行", "株式会社", "東京"};
  std::string text;
  for (std::size_t i = 0; text.size() < 3 * count; ++i) text += pieces[i % std::size(pieces)];
  text.resize(3 * count);  // each of these characters is three bytes in UTF-8
  return text;
}

// A text of the record: the place the loader names in its reasons, and the seeds' name for it.
struct TextMember {
  const char* Place;
  const char* SeedName;
  std::function<std::string&(GameState&)> Of;
};

// Where the text's two-byte count sits in the record's bytes: the first byte that differs between the record
// saved with the text empty and with one letter (what comes before the count does not depend on the text).
std::size_t CountOffset(const GameState& state, const TextMember& member) {
  auto empty = std::make_unique<GameState>(state);
  member.Of(*empty).clear();
  auto letter = std::make_unique<GameState>(state);
  member.Of(*letter) = "A";
  const Bytes a = Serialized(*empty);
  const Bytes b = Serialized(*letter);
  std::size_t at = 0;
  while (at < a.size() && a[at] == b[at]) ++at;
  return at;
}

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

  // Writes a seed after loading it: it must load (no reason expected) or be refused for the reason expected.
  int written = 0;
  std::set<std::string> reached;
  const auto seed = [&](const std::string& name, const Bytes& bytes, const std::optional<std::string>& expected) {
    auto loaded = std::make_unique<GameState>();
    const auto reason = velmora::ParseGameState(bytes, *loaded);
    const std::string got = reason ? velmora::fuzz::WithoutNumbers(*reason) : "(loaded)";
    const std::string wanted = expected ? velmora::fuzz::WithoutNumbers(*expected) : "(loaded)";
    if (got != wanted) {
      std::fprintf(stderr, "%s: expected %s, got %s\n", name.c_str(), wanted.c_str(), got.c_str());
      std::exit(1);
    }
    if (!WriteFile(folder + "/" + name, bytes)) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      std::exit(1);
    }
    reached.insert(got);
    ++written;
  };
  // A copy of the base with one change, saved as it stands.
  const auto changed = [&](const char* name, const std::optional<std::string>& expected,
                           const std::function<void(GameState&)>& change) {
    auto state = std::make_unique<GameState>(*base);
    change(*state);
    seed(name, Serialized(*state), expected);
  };

  // Long Japanese texts: every text of the record at 600 characters (about 61 KB in all), and the building
  // name at the longest a text may be.
  changed("long-texts.Oxil", std::nullopt, [](GameState& s) {
    s.Building.Reserved1 = JapaneseText(600);
    s.Building.BuildingName = JapaneseText(600);
    s.Building.Ledger.MonthReport = JapaneseText(600);
    s.Building.Ledger.YearReport = JapaneseText(600);
    for (auto& company : s.Building.Companies) company.Name = JapaneseText(600);
  });
  changed("longest-name.Oxil", std::nullopt, [](GameState& s) { s.Building.BuildingName = JapaneseText(16383) + "A"; });

  // The reader's own refusals: each text of the record (a company name standing for all of them) with a count
  // too large for any text, a count past the end of the file, and a first byte that starts no character.
  const std::string reader = "セーブファイルの";
  const TextMember texts[] = {
      {"予備の文字列", "reserved-text", [](GameState& s) -> std::string& { return s.Building.Reserved1; }},
      {"ビル名", "building-name", [](GameState& s) -> std::string& { return s.Building.BuildingName; }},
      {"月の報告", "month-report", [](GameState& s) -> std::string& { return s.Building.Ledger.MonthReport; }},
      {"年の報告", "year-report", [](GameState& s) -> std::string& { return s.Building.Ledger.YearReport; }},
      {"会社5の名前", "company-name", [](GameState& s) -> std::string& { return s.Building.Companies[5].Name; }},
  };
  for (const TextMember& member : texts) {
    auto state = std::make_unique<GameState>(*base);
    if (member.Of(*state).empty()) member.Of(*state) = "テキスト";
    const Bytes bytes = Serialized(*state);
    const std::size_t at = CountOffset(*state, member);
    const auto patched = [&](const char* failure, const char* reason, const std::function<void(Bytes&)>& change) {
      Bytes copy = bytes;
      change(copy);
      seed(std::string("broken-") + member.SeedName + "-" + failure + ".Oxil", copy, reader + member.Place + reason);
    };
    patched("too-long", "の長さが正しくありません", [&](Bytes& b) {
      b[at] = 0x00;
      b[at + 1] = 0x80;  // 32768
    });
    patched("past-end", "がファイルの終わりを越えています", [&](Bytes& b) {
      b[at] = 0xFF;
      b[at + 1] = 0x7F;  // 32767, more than the file holds after it
    });
    patched("unreadable", "に読めない文字があります", [&](Bytes& b) {
      b[at + 2] = 0xFF;  // no character of code page 932 starts with this byte
    });
  }
  const Bytes bytes = Serialized(*base);
  seed("broken-cut-short.Oxil", Bytes(bytes.begin(), bytes.end() - 1),
       "セーブファイルが短すぎます（記録の途中で終わっています）");
  seed("broken-too-short.Oxil", Bytes(bytes.begin(), bytes.begin() + 100),
       "セーブファイルが短すぎます（Nバイト、少なくともNバイト必要です）");

  // Each record check broken once.
  using velmora::Company;
  const auto breach = [](const char* what) { return std::string("セーブファイルの内容が正しくありません：") + what; };
  changed("broken-building-level.Oxil", breach("ビルのレベルが3を超えています"),
          [](GameState& s) { s.Building.BuildingLevel = 4; });
  changed("broken-floor-count.Oxil", breach("ビルの階数が100を超えています"),
          [](GameState& s) { s.Building.FloorCount = 101; });
  {
    // The record holds a yes or a no; the file's 16 bits may hold anything. The flag is where a record under
    // construction and one not under construction differ, and it gets a number that is neither -1 nor 0.
    GameState building = *base;
    building.Building.UnderConstruction = true;
    Bytes flagged = Serialized(building);
    const auto at =
        static_cast<std::size_t>(std::mismatch(bytes.begin(), bytes.end(), flagged.begin()).first - bytes.begin());
    flagged[at] = 1;
    flagged[at + 1] = 0;
    seed("broken-construction-flag.Oxil", flagged, breach("工事中の印が正しくありません"));
  }
  changed("broken-date.Oxil", breach("日付が正しくありません"), [](GameState& s) { s.Building.Today.Month = 13; });
  changed("broken-company-kind.Oxil", breach("会社5の種類が正しくありません"),
          [](GameState& s) { s.Building.Companies[5].Kind = static_cast<velmora::CompanyKind>(5); });
  changed("broken-company-level.Oxil", breach("会社5のレベルが3を超えています"),
          [](GameState& s) { s.Building.Companies[5].Level = 4; });
  changed("broken-company-status.Oxil", breach("会社5の状態が正しくありません"),
          [](GameState& s) { s.Building.Companies[5].Status = static_cast<velmora::CompanyStatus>(4); });
  changed("broken-expectation.Oxil", breach("会社5の期待度が100を超えています"),
          [](GameState& s) { s.Building.Companies[5].Expectation = 101; });
  changed("broken-room-floor.Oxil", breach("会社Nの部屋の階が1から100の外です"),
          [&](GameState& s) { s.Building.Companies[placed].RoomFloors[0] = 101; });
  changed("broken-room-slot.Oxil", breach("会社Nの部屋の位置が0から8の外です"),
          [&](GameState& s) { s.Building.Companies[placed].RoomSlots[0] = 9; });
  changed("broken-room-of-another.Oxil", breach("会社Nの部屋に別の会社が入っています"), [&](GameState& s) {
    const Company& company = s.Building.Companies[placed];
    s.RoomGrid[company.RoomFloors[0]][company.RoomSlots[0]].Company = static_cast<std::int16_t>(placed + 1);
  });
  changed("broken-room-listed-twice.Oxil", breach("会社Nの部屋一覧に同じ部屋が二度あります"), [&](GameState& s) {
    Company& company = s.Building.Companies[placed];
    company.RoomFloors[company.Rooms] = company.RoomFloors[0];
    company.RoomSlots[company.Rooms] = company.RoomSlots[0];
    ++company.Rooms;
  });
  changed("broken-cell-company.Oxil", breach("50階の部屋4の会社番号が正しくありません"), [](GameState& s) {
    s.RoomGrid[50][4] = {velmora::CompanyKind::Office, 27};
  });
  changed("broken-cell-kind.Oxil", breach("50階の部屋4の種類が正しくありません"), [&](GameState& s) {
    s.RoomGrid[50][4] = {static_cast<velmora::CompanyKind>(5), static_cast<std::int16_t>(placed)};
  });
  changed("broken-cell-unlisted.Oxil", breach("50階の部屋4が会社の部屋一覧にありません"), [&](GameState& s) {
    s.RoomGrid[50][4] = {s.Building.Companies[placed].Kind, static_cast<std::int16_t>(placed)};
  });
  seed("broken-no-game.Oxil", Serialized(GameState{}), std::string(velmora::NoGameInFileText));

  // A reason added to the list without a seed here is one the fuzzer might never reach.
  int missing = 0;
  for (const std::string& reason : velmora::fuzz::LoadRefusalPatterns())
    if (!reached.contains(reason)) {
      std::fprintf(stderr, "no seed gives: %s\n", reason.c_str());
      ++missing;
    }
  std::printf("%d seeds written to %s\n", written, folder.c_str());
  return missing == 0 ? 0 : 1;
}
