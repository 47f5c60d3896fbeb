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

// Amounts count 万円, and Japanese amounts step by four digits: 10,000 万円 make one 億円, and 10,000 億円
// (10^8 万円) one 兆円.
constexpr std::int64_t ManPerOku = 10'000;
constexpr std::int64_t ManPerCho = ManPerOku * ManPerOku;
// The text shows at most nine digits of 万円 (99,999 兆 9,999 億円); larger amounts show as this.
constexpr std::int64_t MostShownAmount = 999'999'999;

}  // namespace

std::string MoneyText(std::int32_t x) {
  // Taken in 64 bits so that the most negative amount has an absolute value too.
  std::int64_t a = x;
  if (a < 0) return "-" + MoneyText(x == INT32_MIN ? INT32_MAX : -x);
  if (a < ManPerOku) return std::to_string(a) + "万円";
  if (a < ManPerCho) return std::to_string(a / ManPerOku) + "億" + FourDigits(a % ManPerOku) + "万円";
  if (a > MostShownAmount) a = MostShownAmount;
  const std::int64_t b = a / ManPerOku;  // the last four digits are dropped, not rounded
  return std::to_string(b / ManPerOku) + "兆" + FourDigits(b % ManPerOku) + "億円";
}

std::string RoundMoneyText(std::int32_t x) {
  if (x > 0 && x < ManPerCho && x % ManPerOku == 0) return std::to_string(x / ManPerOku) + "億円";
  return MoneyText(x);
}

std::string AxisMoneyText(std::int64_t x) {
  if (x < 0) return "-" + AxisMoneyText(-x);
  const auto part = [](std::int64_t count, const char* unit) {
    return count == 0 ? std::string() : std::to_string(count) + unit;
  };
  if (x == 0) return "0";
  if (x < ManPerCho) return part(x / ManPerOku, "億") + part(x % ManPerOku, "万");
  const std::int64_t oku = x / ManPerOku;
  return part(oku / ManPerOku, "兆") + part(oku % ManPerOku, "億");
}

std::string PeriodText(std::int16_t weeks) {
  if (weeks <= 4) return std::to_string(weeks) + "週間";
  return std::to_string(weeks / 4) + "ヶ月";
}

}  // namespace velmora
