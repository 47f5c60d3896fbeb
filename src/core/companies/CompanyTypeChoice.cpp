// The type of a company about to be founded: kind, genre and level as the creation window steps through them.
#include "core/companies/CompanyTypeChoice.h"

#include <algorithm>

#include "core/building/FloorLayout.h"
#include "core/companies/Business.h"
#include "core/language/Translation.h"
#include "core/state/CatalogNames.h"
#include "core/state/GameSession.h"

namespace velmora {

// Only the three foundable kinds have genres; None and Lobby give 0, which ChooseKind treats as
// refusing the kind.
std::int16_t GenreCountOf(CompanyKind kind) {
  switch (kind) {
    case CompanyKind::Restaurant:
    case CompanyKind::Hotel: return GenreCount;
    case CompanyKind::Office: return OfficeGenreCount;
    case CompanyKind::None:
    case CompanyKind::Lobby: break;
  }
  return 0;
}

void CompanyTypeChoice::ChooseKind(CompanyKind kind) {
  if (GenreCountOf(kind) == 0) return;
  Genre = FirstGenre;
  Kind = kind;
  GenreCount = GenreCountOf(kind);
}

bool CompanyTypeChoice::LevelUp(std::uint8_t buildingLevel) {
  // The level may rise only up to the building's own level, so a type above the building can never
  // be chosen.
  if (!KindChosen() || Level >= buildingLevel) return false;
  ++Level;
  return true;
}

bool CompanyTypeChoice::LevelDown() {
  if (!KindChosen() || Level <= FirstBuildingLevel) return false;
  --Level;
  return true;
}

bool CompanyTypeChoice::GenreBack() {
  // The genre steppers do not check KindChosen: before a kind GenreCount is 0, so GenreNext
  // refuses, and GenreBack stops at FirstGenre.
  if (Genre <= FirstGenre) return false;
  --Genre;
  return true;
}

bool CompanyTypeChoice::GenreNext() {
  if (Genre >= GenreCount) return false;
  ++Genre;
  return true;
}

std::string CompanyTypeChoice::Title() const { return " Lv." + std::to_string(Level) + " " + TypeName(Genre, Kind); }

// Prepared is recomputed from the current rules on every call, never cached.
Company CompanyTypeChoice::Prepared() const { return PreparedCompany(Level, Genre, Kind); }

std::string CompanyTypeChoice::PriceText() const { return velmora::PriceText(Prepared()); }

std::optional<std::string> FoundCompanyRefusal(const GameSession& session, const CompanyTypeChoice& choice) {
  // The missing kind is reported before the full table, so with both the player sees the kind
  // message.
  if (!choice.KindChosen()) return Tr("業種を選んでください");
  return NoFreeEntryRefusal(session.State);
}

bool FitsBuilding(const GameState& state, const Company& prepared) {
  // Occupied rooms are ignored here; FoundAndPlaceRefusal is the check against the free rooms.
  return prepared.MinRooms <= TenantRoomCount(state);
}

bool KindFitsBuilding(const GameState& state, CompanyKind kind) {
  for (int level = FirstBuildingLevel; level <= state.Building.BuildingLevel; ++level)
    for (int genre = FirstGenre; genre <= std::max<int>(FirstGenre, GenreCountOf(kind)); ++genre)
      if (FitsBuilding(state,
                       PreparedCompany(static_cast<std::uint8_t>(level), static_cast<std::uint8_t>(genre), kind)))
        return true;
  return false;
}

std::optional<std::string> FoundAndPlaceRefusal(const GameSession& session, const CompanyTypeChoice& choice) {
  if (auto refusal = FoundCompanyRefusal(session, choice)) return refusal;
  const int needed = choice.Prepared().MinRooms;
  const int free = FreeRoomCount(session.State);
  // For example, a type needing 6 rooms with 4 free is refused with both numbers, the plural form
  // chosen by the free count.
  if (needed <= free) return std::nullopt;
  return TrCount("空き部屋が足りません。この会社には最低{needed}部屋必要ですが、空きは{free}部屋です",
                 "空き部屋が足りません。この会社には最低{needed}部屋必要ですが、空きは{free}部屋です", free,
                 {{"needed", std::to_string(needed)}, {"free", std::to_string(free)}});
}

std::string FoundWithoutPlacingText(const GameSession& session) {
  // The number comes from CurrentCompany, so this must follow StoreFoundedCompany, which sets it
  // to the new entry.
  return Tr(
      "No.{number}"
      "に会社を作成しました。\r部屋に配置されていないため一覧には出ず、\r次に会社を作成するとこの枠が使われます",
      {{"number", std::to_string(session.CurrentCompany)}});
}

}  // namespace velmora
