// Guards the names of kinds, genres and statuses that every window shows.
#include <gtest/gtest.h>

#include "core/state/CatalogNames.h"

using namespace velmora;

TEST(CatalogNames, KindNames) {
  EXPECT_EQ(KindName(CompanyKind::None), "なし");
  EXPECT_EQ(KindName(CompanyKind::Lobby), "フロント・ロビー");
  EXPECT_EQ(KindName(CompanyKind::Restaurant), "レストラン");
  EXPECT_EQ(KindName(CompanyKind::Hotel), "ホテル");
  EXPECT_EQ(KindName(CompanyKind::Office), "オフィス");
  // Cast values past the named kinds: 5 still reads なし while 6 and 255 read empty.
  EXPECT_EQ(KindName(static_cast<CompanyKind>(5)), "なし");
  EXPECT_EQ(KindName(static_cast<CompanyKind>(6)), "");
  EXPECT_EQ(KindName(static_cast<CompanyKind>(255)), "");
}

TEST(CatalogNames, GenresExistOnlyForRestaurantsAndHotels) {
  const char* const restaurant[] = {"洋風", "中華", "和風", "高級"};
  const char* const hotel[] = {"ビジネス", "洋室", "和室", "スイート"};
  // Genres 1 to 4 pick from the tables in order, so g − 1 indexes them; offices and lobbies have
  // no genre names for any of them.
  for (std::uint8_t g = 1; g <= 4; ++g) {
    EXPECT_EQ(GenreName(g, CompanyKind::Restaurant), restaurant[g - 1]);
    EXPECT_EQ(GenreName(g, CompanyKind::Hotel), hotel[g - 1]);
    EXPECT_EQ(GenreName(g, CompanyKind::Office), "");
    EXPECT_EQ(GenreName(g, CompanyKind::Lobby), "");
  }
  // Genre 0 and genre 5 lie outside 1 to 4 and read empty.
  EXPECT_EQ(GenreName(0, CompanyKind::Hotel), "");
  EXPECT_EQ(GenreName(5, CompanyKind::Restaurant), "");
  // TypeName puts the genre name before the kind name (3 → 和風 + レストラン); with genre 0 an office
  // reads as its kind alone.
  EXPECT_EQ(TypeName(3, CompanyKind::Restaurant), "和風レストラン");
  EXPECT_EQ(TypeName(0, CompanyKind::Office), "オフィス");
}

TEST(CatalogNames, StatusNames) {
  EXPECT_EQ(StatusName(CompanyStatus::CannotOperate), "営業不可");
  EXPECT_EQ(StatusName(CompanyStatus::Closed), "休業中");
  EXPECT_EQ(StatusName(CompanyStatus::Open), "営業中");
  // LobbyOpen shows the same text as Open, so the two cannot be told apart by name; 4 and 255 lie
  // past the named statuses and read empty.
  EXPECT_EQ(StatusName(CompanyStatus::LobbyOpen), "営業中");
  EXPECT_EQ(StatusName(static_cast<CompanyStatus>(4)), "");
  EXPECT_EQ(StatusName(static_cast<CompanyStatus>(255)), "");
}
