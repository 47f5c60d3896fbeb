// Guards the names of kinds, genres and statuses that every window shows.
#include <gtest/gtest.h>

#include "core/state/CatalogNames.h"

using namespace velmora;

TEST(CatalogNames, KindNames) {
  EXPECT_EQ(KindName(0), "なし");
  EXPECT_EQ(KindName(1), "フロント・ロビー");
  EXPECT_EQ(KindName(2), "レストラン");
  EXPECT_EQ(KindName(3), "ホテル");
  EXPECT_EQ(KindName(4), "オフィス");
  EXPECT_EQ(KindName(5), "なし");
  EXPECT_EQ(KindName(6), "");
  EXPECT_EQ(KindName(255), "");
}

TEST(CatalogNames, GenresExistOnlyForRestaurantsAndHotels) {
  const char* const restaurant[] = {"洋風", "中華", "和風", "高級"};
  const char* const hotel[] = {"ビジネス", "洋室", "和室", "スイート"};
  for (std::uint8_t g = 1; g <= 4; ++g) {
    EXPECT_EQ(GenreName(g, 2), restaurant[g - 1]);
    EXPECT_EQ(GenreName(g, 3), hotel[g - 1]);
    EXPECT_EQ(GenreName(g, 4), "");
    EXPECT_EQ(GenreName(g, 1), "");
  }
  EXPECT_EQ(GenreName(0, 3), "");
  EXPECT_EQ(GenreName(5, 2), "");
  EXPECT_EQ(TypeName(3, 2), "和風レストラン");
  EXPECT_EQ(TypeName(0, 4), "オフィス");
}

TEST(CatalogNames, StatusNames) {
  EXPECT_EQ(StatusName(0), "営業不可");
  EXPECT_EQ(StatusName(1), "休業中");
  EXPECT_EQ(StatusName(2), "営業中");
  EXPECT_EQ(StatusName(3), "営業中");
  EXPECT_EQ(StatusName(4), "");
  EXPECT_EQ(StatusName(-1), "");
}
