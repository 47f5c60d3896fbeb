// Amounts of money and lengths of time as the player reads them.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// x counts units of 10,000 yen: 0万円, 1億0005万円, 1兆2345億円; amounts from 1,000,000,000 on show 9兆9999億円.
// In English: 50,000 yen, 300.75 million yen, 1.0005 billion yen, 1.2345 trillion yen.
std::string MoneyText(std::int32_t x);

// An amount for a small label, rounded for reading. In English three significant figures, the unit moving up when
// rounding reaches it: 1.08 billion yen, 981 million yen, 1 billion yen for 999.6 million; below ten million yen
// every figure shows already (9.99 million yen, 990,000 yen). Japanese reads its exact 億/万 form at any size, so
// there it is MoneyText's. A window that shows it keeps the exact MoneyText in the label's tooltip.
std::string ReadingMoneyText(std::int32_t x);

// How a text that quotes amounts writes each of them: MoneyText, or ReadingMoneyText for a small label.
using MoneyWriter = std::string (*)(std::int32_t);

// A round amount in a sentence of the game: whole 億 without the 万 part (1億円, 100億円, 1000億円); any
// other amount as MoneyText writes it (1000万円).
std::string RoundMoneyText(std::int32_t x);

// An amount on a chart's axis, short and without the yen: 0, 5000万, 1億, 1億5000万, -2億, 3兆; in English 50M, 1.5B,
// 3T. A part that is all zeros is left out; below 1兆 the 万 part shows, from 1兆 on the 億 part (the 万 are dropped as
// MoneyText drops them).
std::string AxisMoneyText(std::int64_t x);

// Up to 4 weeks in weeks ("3週間", "3 weeks"), otherwise whole months of four weeks ("1ヶ月" for 5 to 7 weeks).
std::string PeriodText(std::int16_t weeks);

}  // namespace velmora
