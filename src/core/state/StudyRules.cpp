// The rows of the balance table as a study reads them, and the values the game can be played with.
#include "core/state/StudyRules.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "core/language/Translation.h"
#include "core/state/NumberText.h"
#include "core/state/RandomSource.h"

namespace velmora {

namespace {

// The most a study may set each sum of money to. The funds are 32-bit, so the sums are kept far enough below the
// funds' largest that the sums the game and the scripted players add up stay in it: a lump of money (funds,
// a loss, a bonus, a threshold) up to 1,000,000,000, and a price or an upkeep that is multiplied by floors,
// levels or rooms up to 1,000,000. The largest sum, the players' reserve of a year's upkeep of 100 floors at
// level 3 (300,000,000) and a trading loss, is then 1,300,000,000, short of the funds' 2,147,483,647.
constexpr int MostLumpOfMoney = 1'000'000'000;
constexpr int MostPrice = 1'000'000;
static_assert(static_cast<std::int64_t>(MaxFloor) * MaxBuildingLevel * MostPrice + MostLumpOfMoney <=
              std::numeric_limits<Money>::max());
// A chance is a draw of 0..ChanceScale at most the limit: one below the draw's least never happens, the scale
// always does.
constexpr int NeverLimit = -1;
constexpr int AlwaysLimit = ChanceScale;
// Opening pays months of rooms; more than the whole game's months would mean nothing.
constexpr int MostOpeningMonths = MaxYear * MonthsPerYear;
// A loan's reach and its repayment: beyond the whole game's months they would mean nothing either.
constexpr int MostLoanMonths = MaxYear * MonthsPerYear;
// A factor of the profit or of the rooms beyond this changes nothing more a study could measure.
constexpr double MostFactor = 10.0;

constexpr std::array Numbers{
#define BALANCE_ROW(type, name, value, least, most, unit, help) \
  TunableNumber{#name, &BalanceRules::name, least, most, TunableUnit::unit, help},
#include "core/state/BalanceTable.def"
};

std::string OrderRefusal(const char* least, const char* most) {
  return Tr("{least} must not be above {most}", {{"least", least}, {"most", most}});
}

}  // namespace

double TunableNumber::ValueIn(const BalanceRules& rules) const {
  return std::visit([&rules](auto member) { return static_cast<double>(rules.*member); }, Member);
}

void TunableNumber::SetIn(BalanceRules& rules, double value) const {
  std::visit([&rules, value](
                 auto member) { rules.*member = static_cast<std::remove_reference_t<decltype(rules.*member)>>(value); },
             Member);
}

std::string UnitText(TunableUnit unit) {
  switch (unit) {
    case TunableUnit::TenThousandYen: return "x 10,000 yen";
    case TunableUnit::Percent: return "%";
    case TunableUnit::Weeks: return "weeks";
    case TunableUnit::Months: return "months";
    case TunableUnit::Year: return "year";
    case TunableUnit::Month: return "month";
    case TunableUnit::Week: return "week";
    case TunableUnit::Floors: return "floors";
    case TunableUnit::Rooms: return "rooms";
    case TunableUnit::Level: return "level";
    case TunableUnit::Expectation: return "expectation";
    case TunableUnit::Factor: return "factor";
    case TunableUnit::ChanceLimit: return "chance in " + std::to_string(ChanceScale);
    case TunableUnit::Draw: return "draw";
  }
  return {};
}

std::span<const TunableNumber> TunableNumbers() { return Numbers; }

std::optional<std::string> RulesRefusal(const BalanceRules& rules) {
  for (const TunableNumber& number : Numbers) {
    const double value = number.ValueIn(rules);
    if (value < number.Least || value > number.Most)
      return Tr("{name} must be from {least} to {most}, not {value}", {{"name", std::string(number.Name)},
                                                                       {"least", NumberText(number.Least)},
                                                                       {"most", NumberText(number.Most)},
                                                                       {"value", NumberText(value)}});
  }
  if (rules.FireLeastBurntPercent > rules.FireMostBurntPercent)
    return OrderRefusal("FireLeastBurntPercent", "FireMostBurntPercent");
  if (rules.ConsultationLeastGain > rules.ConsultationMostGain)
    return OrderRefusal("ConsultationLeastGain", "ConsultationMostGain");
  return std::nullopt;
}

}  // namespace velmora
