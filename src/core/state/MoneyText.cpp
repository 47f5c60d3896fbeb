// Amounts of money and lengths of time as the player reads them.
#include "core/state/MoneyText.h"

#include <algorithm>
#include <cstddef>

#include "core/language/Translation.h"
#include "core/state/GameState.h"

namespace velmora {

namespace {

// Amounts are written in decimal digits.
constexpr std::int64_t Ten = 10;

// 0..9999 as exactly four digits, written directly: the month-end report shows several amounts each month.
constexpr std::size_t FourDigitCount = 4;
std::string FourDigits(std::int64_t value) {
  std::string digits(FourDigitCount, '0');
  for (std::size_t at = FourDigitCount; at-- > 0; value /= Ten) digits[at] = static_cast<char>('0' + value % Ten);
  return digits;
}

// Amounts count 万円, and Japanese amounts step by four digits: 10,000 万円 make one 億円, and 10,000 億円
// (10^8 万円) one 兆円.
constexpr std::int64_t ManPerOku = 10'000;
constexpr std::int64_t ManPerCho = ManPerOku * ManPerOku;
// The largest amount the text shows, 9兆9999億9999万円 (written 9兆9999億円, its last four digits dropped); any
// larger amount shows as this one.
constexpr std::int64_t MostShownAmount = 999'999'999;

// In English an amount is yen with its digits grouped by three below a million, and past that millions, billions
// or trillions with the decimals it needs: 1万円 is exactly 0.01 million yen, so no figure is rounded.
constexpr std::int64_t ManPerMillion = 100;
constexpr std::int64_t ManPerBillion = 100'000;
constexpr std::int64_t YenPerMan = 10'000;
constexpr int DigitsPerGroup = 3;

std::string GroupedDigits(std::int64_t value) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    if (at > 0 && (digits.size() - at) % DigitsPerGroup == 0) grouped += ',';
    grouped += digits[at];
  }
  return grouped;
}

// whole.fraction with the fraction's trailing zeros dropped: units 30075 of 100 give "300.75", 30000 give "300".
std::string Decimal(std::int64_t units, std::int64_t perWhole) {
  std::string text = GroupedDigits(units / perWhole);
  std::int64_t fraction = units % perWhole;
  if (fraction == 0) return text;
  std::string decimals;
  for (std::int64_t place = perWhole / Ten; place > 0; place /= Ten) {
    decimals += static_cast<char>('0' + fraction / place);
    fraction %= place;
  }
  while (decimals.ends_with('0')) decimals.pop_back();
  return text.append(".").append(decimals);
}

// "yen" is written out: the month's report is saved in code page 932, which has no sign ¥ (U+00A5).
std::string EnglishMoneyText(std::int64_t a) {
  if (a < ManPerMillion) return GroupedDigits(a * YenPerMan).append(" yen");
  if (a < ManPerBillion) return Decimal(a, ManPerMillion).append(" million yen");
  if (a < ManPerCho) return Decimal(a, ManPerBillion).append(" billion yen");
  // As the Japanese text does, amounts past a trillion drop their last four digits and show at most nine.
  return Decimal(std::min(a, MostShownAmount) / ManPerOku, ManPerOku).append(" trillion yen");
}

// English amounts for reading keep three significant figures; the first dropped digit rounds up from 5.
constexpr std::int64_t ReadingDigits = 1'000;
constexpr std::int64_t RoundsUpFrom = 5;
// Rounding starts at the last digit, a step of one unit of 10,000 yen.
constexpr std::int64_t LastDigitStep = 1;

// a rounded half up to three significant figures: 108049 gives 108000, 99960 gives 100000.
std::int64_t ToReadingDigits(std::int64_t a) {
  std::int64_t step = LastDigitStep;
  std::int64_t half = 0;
  while (a / step >= ReadingDigits) {
    half = step * RoundsUpFrom;
    step *= Ten;
  }
  return (a + half) / step * step;
}

// An axis's amount in English: yen below a million, then 50M, 1.5B, 3T.
std::string EnglishAxisMoneyText(std::int64_t a) {
  if (a < ManPerMillion) return GroupedDigits(a * YenPerMan);
  if (a < ManPerBillion) return Decimal(a, ManPerMillion).append("M");
  if (a < ManPerCho) return Decimal(a, ManPerBillion).append("B");
  return Decimal(a / ManPerOku, ManPerOku).append("T");
}

}  // namespace

std::string MoneyText(std::int32_t x) {
  // Taken in 64 bits so that the most negative amount has an absolute value too.
  std::int64_t a = x;
  if (a < 0) return "-" + MoneyText(x == INT32_MIN ? INT32_MAX : -x);
  // The order of a figure's parts differs between languages more than words do: each language has its form.
  if (CurrentLanguage() == Language::English) return EnglishMoneyText(a);
  if (a < ManPerOku) return std::to_string(a) + "万円";
  if (a < ManPerCho) return std::to_string(a / ManPerOku) + "億" + FourDigits(a % ManPerOku) + "万円";
  if (a > MostShownAmount) a = MostShownAmount;
  const std::int64_t b = a / ManPerOku;  // the last four digits are dropped, not rounded
  return std::to_string(b / ManPerOku) + "兆" + FourDigits(b % ManPerOku) + "億円";
}

std::string ReadingMoneyText(std::int32_t x) {
  if (CurrentLanguage() != Language::English) return MoneyText(x);
  const std::int64_t a = x;
  if (a < 0) return "-" + ReadingMoneyText(x == INT32_MIN ? INT32_MAX : -x);
  return EnglishMoneyText(ToReadingDigits(a));
}

std::string RoundMoneyText(std::int32_t x) {
  // The English form drops a round amount's zeros already.
  if (CurrentLanguage() != Language::Japanese) return MoneyText(x);
  if (x > 0 && x < ManPerCho && x % ManPerOku == 0) return std::to_string(x / ManPerOku) + "億円";
  return MoneyText(x);
}

std::string AxisMoneyText(std::int64_t x) {
  if (x < 0) return "-" + AxisMoneyText(-x);
  if (CurrentLanguage() == Language::English) return EnglishAxisMoneyText(x);
  const auto part = [](std::int64_t count, const char* unit) {
    return count == 0 ? std::string() : std::to_string(count) + unit;
  };
  if (x == 0) return "0";
  if (x < ManPerCho) return part(x / ManPerOku, "億") + part(x % ManPerOku, "万");
  const std::int64_t oku = x / ManPerOku;
  return part(oku / ManPerOku, "兆") + part(oku % ManPerOku, "億");
}

std::string PeriodText(std::int16_t weeks) {
  if (weeks <= WeeksPerMonth) return TrCount("{weeks}週間", "{weeks}週間", weeks, {{"weeks", std::to_string(weeks)}});
  const int months = weeks / WeeksPerMonth;
  return TrCount("{months}ヶ月", "{months}ヶ月", months, {{"months", std::to_string(months)}});
}

}  // namespace velmora
