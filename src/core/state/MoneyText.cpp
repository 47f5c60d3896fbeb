// Amounts of money and lengths of time as the player reads them.
#include "core/state/MoneyText.h"

#include <cstdio>

namespace velmora {

namespace {

std::string FourDigits(std::int64_t value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%04lld", static_cast<long long>(value));
  return buffer;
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

std::string PeriodText(std::int16_t weeks) {
  if (weeks <= 4) return std::to_string(weeks) + "週間";
  return std::to_string(weeks / 4) + "ヶ月";
}

}  // namespace velmora
