// Amounts of money and lengths of time as the player reads them.
#include "core/state/MoneyText.h"

#include <cstddef>

namespace velmora {

namespace {

// 0..9999 as exactly four digits, written directly: the month-end report shows several amounts each month.
std::string FourDigits(std::int64_t value) {
  std::string digits(4, '0');
  for (std::size_t at = 4; at-- > 0; value /= 10) digits[at] = static_cast<char>('0' + value % 10);
  return digits;
}

}  // namespace

std::string MoneyText(std::int32_t x) {
  // Taken in 64 bits so that the most negative amount has an absolute value too.
  std::int64_t a = x;
  if (a < 0) return "-" + MoneyText(x == INT32_MIN ? INT32_MAX : -x);
  if (a < 10'000) return std::to_string(a) + "万円";
  if (a < 100'000'000) return std::to_string(a / 10'000) + "億" + FourDigits(a % 10'000) + "万円";
  if (a >= 1'000'000'000) a = 999'999'999;
  const std::int64_t b = a / 10'000;  // the last four digits are dropped, not rounded
  return std::to_string(b / 10'000) + "兆" + FourDigits(b % 10'000) + "億円";
}

std::string RoundMoneyText(std::int32_t x) {
  if (x > 0 && x < 100'000'000 && x % 10'000 == 0) return std::to_string(x / 10'000) + "億円";
  return MoneyText(x);
}

std::string PeriodText(std::int16_t weeks) {
  if (weeks <= 4) return std::to_string(weeks) + "週間";
  return std::to_string(weeks / 4) + "ヶ月";
}

}  // namespace velmora
