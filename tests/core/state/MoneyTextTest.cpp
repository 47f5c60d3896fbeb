// Guards how amounts and periods read: every digit pattern, the caps and the sign.
#include <gtest/gtest.h>

#include <climits>

#include "core/state/MoneyText.h"

using namespace velmora;

TEST(MoneyText, Patterns) {
  const struct {
    std::int32_t amount;
    const char* text;
  } cases[] = {
      {0, "0万円"},
      {100, "100万円"},
      {9999, "9999万円"},
      {10000, "1億0000万円"},
      {10005, "1億0005万円"},
      {12345, "1億2345万円"},
      {100000, "10億0000万円"},
      {99999999, "9999億9999万円"},
      {100000000, "1兆0000億円"},
      {123456789, "1兆2345億円"},  // the last four digits are dropped, not rounded
      {999999999, "9兆9999億円"},
      {1000000000, "9兆9999億円"},
      {2000000000, "9兆9999億円"},
      {INT_MAX, "9兆9999億円"},
      {-5, "-5万円"},
      {-66, "-66万円"},
      {-12345, "-1億2345万円"},
      {-2000000000, "-9兆9999億円"},
      {INT_MIN, "-9兆9999億円"},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyText(c.amount), c.text) << c.amount;
}

TEST(PeriodText, WeeksThenWholeMonths) {
  const struct {
    std::int16_t weeks;
    const char* text;
  } cases[] = {{0, "0週間"}, {3, "3週間"}, {4, "4週間"},  {5, "1ヶ月"},
               {7, "1ヶ月"}, {8, "2ヶ月"}, {10, "2ヶ月"}, {29, "7ヶ月"}};
  for (const auto& c : cases) EXPECT_EQ(PeriodText(c.weeks), c.text) << c.weeks;
}

TEST(RoundMoneyText, WholeHundredMillionsDropTheirZeroTenThousands) {
  const struct {
    std::int32_t amount;
    const char* text;
  } cases[] = {
      {1000, "1000万円"},       {10'000, "1億円"},       {1'000'000, "100億円"},
      {10'000'000, "1000億円"}, {12'345, "1億2345万円"}, {0, "0万円"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundMoneyText(c.amount), c.text) << c.amount;
}

TEST(AxisMoneyText, CompactWithoutZeroParts) {
  const struct {
    std::int64_t amount;
    const char* text;
  } cases[] = {
      {0, "0"},
      {500, "500万"},
      {5000, "5000万"},
      {10'000, "1億"},
      {15'000, "1億5000万"},
      {100'000, "10億"},
      {-20'000, "-2億"},
      {-2500, "-2500万"},
      {100'000'000, "1兆"},
      {150'000'000, "1兆5000億"},
      {150'005'000, "1兆5000億"},  // below 億 is dropped from 1兆 on
  };
  for (const auto& c : cases) EXPECT_EQ(AxisMoneyText(c.amount), c.text) << c.amount;
}

// Japanese reads its exact 億/万 form at any size: a label that rounds in English shows it whole here.
TEST(ReadingMoneyText, JapaneseKeepsTheExactForm) {
  for (const std::int32_t amount : {0, 99, 5000, 98112, 99960, 108049, 123456789, -98112})
    EXPECT_EQ(ReadingMoneyText(amount), MoneyText(amount)) << amount;
}
