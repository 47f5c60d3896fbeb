// The names of kinds, genres and statuses as the player reads them.
#include "core/state/CatalogNames.h"

#include <array>

#include "core/language/Translation.h"

namespace velmora {

std::string KindName(CompanyKind kind) {
  // By code; the catalog's list ends with a second "なし" after the office, and codes past it have no name.
  static constexpr std::array<const char*, 6> names{Untranslated("なし"),       Untranslated("フロント・ロビー"),
                                                    Untranslated("レストラン"), Untranslated("ホテル"),
                                                    Untranslated("オフィス"),   Untranslated("なし")};
  const auto code = static_cast<std::size_t>(kind);
  return code < names.size() ? Tr(names[code]) : "";
}

std::string GenreName(std::uint8_t genre, CompanyKind kind) {
  if (genre < FirstGenre || genre > GenreCount) return "";
  static constexpr std::array<const char*, GenreCount> restaurant{Untranslated("洋風"), Untranslated("中華"),
                                                                  Untranslated("和風"), Untranslated("高級")};
  static constexpr std::array<const char*, GenreCount> hotel{Untranslated("ビジネス"), Untranslated("洋室"),
                                                             Untranslated("和室"), Untranslated("スイート")};
  const auto index = static_cast<std::size_t>(genre - FirstGenre);
  if (kind == CompanyKind::Restaurant) return Tr(restaurant[index]);
  if (kind == CompanyKind::Hotel) return Tr(hotel[index]);
  return "";
}

std::string StatusName(CompanyStatus status) {
  switch (status) {
    case CompanyStatus::CannotOperate: return Tr("営業不可");
    case CompanyStatus::Closed: return Tr("休業中");
    case CompanyStatus::Open:
    case CompanyStatus::LobbyOpen: return Tr("営業中");
  }
  return "";
}

std::string TypeName(std::uint8_t genre, CompanyKind kind) {
  const std::string genreName = GenreName(genre, kind);
  if (genreName.empty()) return KindName(kind);
  // TRANSLATORS: a company's type, its genre before its kind: 高級 and レストラン
  return Tr("{genre}{kind}", {{"genre", genreName}, {"kind", KindName(kind)}});
}

}  // namespace velmora
