// The names of the months as dates and captions write them.
#include "core/state/MonthName.h"

#include <array>
#include <cstddef>

#include "core/language/Translation.h"
#include "core/state/GameState.h"

namespace velmora {

namespace {

// A short name kept with its context, translated where it is used; the build extracts each pair for the catalogue.
struct ContextText {
  const char* Context;
  const char* Japanese;
};
constexpr ContextText UntranslatedInContext(const char* context, const char* japanese) { return {context, japanese}; }

// Japanese writes a month as its number and 月 in both lengths; English names it, or shortens the name.
constexpr std::array<const char*, MonthsPerYear> Names{
    Untranslated("1月"), Untranslated("2月"),  Untranslated("3月"),  Untranslated("4月"),
    Untranslated("5月"), Untranslated("6月"),  Untranslated("7月"),  Untranslated("8月"),
    Untranslated("9月"), Untranslated("10月"), Untranslated("11月"), Untranslated("12月"),
};
constexpr std::array<ContextText, MonthsPerYear> ShortNames{
    UntranslatedInContext("short month name", "1月"),  UntranslatedInContext("short month name", "2月"),
    UntranslatedInContext("short month name", "3月"),  UntranslatedInContext("short month name", "4月"),
    UntranslatedInContext("short month name", "5月"),  UntranslatedInContext("short month name", "6月"),
    UntranslatedInContext("short month name", "7月"),  UntranslatedInContext("short month name", "8月"),
    UntranslatedInContext("short month name", "9月"),  UntranslatedInContext("short month name", "10月"),
    UntranslatedInContext("short month name", "11月"), UntranslatedInContext("short month name", "12月"),
};

// A month outside the calendar (a damaged record) is written as its number rather than read out of the table.
std::size_t IndexOf(int month) { return static_cast<std::size_t>(month - FirstMonth); }
bool InCalendar(int month) { return month >= FirstMonth && month < FirstMonth + MonthsPerYear; }

}  // namespace

std::string MonthName(int month) {
  if (!InCalendar(month)) return std::to_string(month);
  return Tr(Names[IndexOf(month)]);
}

std::string ShortMonthName(int month) {
  if (!InCalendar(month)) return std::to_string(month);
  const ContextText& name = ShortNames[IndexOf(month)];
  return TrContext(name.Context, name.Japanese);
}

}  // namespace velmora
