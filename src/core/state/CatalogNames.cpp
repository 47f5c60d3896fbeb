// The names of kinds, genres and statuses as the player reads them.
#include "core/state/CatalogNames.h"

#include <array>

namespace velmora {

std::string KindName(CompanyKind kind) {
  // By code; the catalog's list ends with a second "なし" after the office, and codes past it have no name.
  static constexpr std::array<const char*, 6> names{"なし",   "フロント・ロビー", "レストラン",
                                                    "ホテル", "オフィス",         "なし"};
  const auto code = static_cast<std::size_t>(kind);
  return code < names.size() ? names[code] : "";
}

std::string GenreName(std::uint8_t genre, CompanyKind kind) {
  if (genre < 1 || genre > 4) return "";
  static constexpr std::array<const char*, 4> restaurant{"洋風", "中華", "和風", "高級"};
  static constexpr std::array<const char*, 4> hotel{"ビジネス", "洋室", "和室", "スイート"};
  if (kind == CompanyKind::Restaurant) return restaurant[genre - 1U];
  if (kind == CompanyKind::Hotel) return hotel[genre - 1U];
  return "";
}

std::string StatusName(CompanyStatus status) {
  switch (status) {
    case CompanyStatus::CannotOperate: return "営業不可";
    case CompanyStatus::Closed: return "休業中";
    case CompanyStatus::Open:
    case CompanyStatus::LobbyOpen: return "営業中";
  }
  return "";
}

std::string TypeName(std::uint8_t genre, CompanyKind kind) { return GenreName(genre, kind) + KindName(kind); }

}  // namespace velmora
