// The names of kinds, genres and statuses as the player reads them.
#include "core/state/CatalogNames.h"

#include "core/state/GameState.h"

namespace velmora {

std::string KindName(std::uint8_t kind) {
  switch (kind) {
    case 0: return "なし";
    case 1: return "フロント・ロビー";
    case 2: return "レストラン";
    case 3: return "ホテル";
    case 4: return "オフィス";
    case 5: return "なし";
    default: return "";
  }
}

std::string GenreName(std::uint8_t genre, std::uint8_t kind) {
  if (genre < 1 || genre > 4) return "";
  static const char* const restaurant[] = {"洋風", "中華", "和風", "高級"};
  static const char* const hotel[] = {"ビジネス", "洋室", "和室", "スイート"};
  if (kind == KindRestaurant) return restaurant[genre - 1];
  if (kind == KindHotel) return hotel[genre - 1];
  return "";
}

std::string StatusName(int status) {
  switch (status) {
    case 0: return "営業不可";
    case 1: return "休業中";
    case 2: return "営業中";
    case 3: return "営業中";
    default: return "";
  }
}

std::string TypeName(std::uint8_t genre, std::uint8_t kind) { return GenreName(genre, kind) + KindName(kind); }

}  // namespace velmora
