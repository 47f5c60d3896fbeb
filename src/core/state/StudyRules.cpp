// The numbers a study may change and the values the game can be played with.
#include "core/state/StudyRules.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/language/Translation.h"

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
// A chance is a draw of 0..1000 at most the limit: -1 never happens, 1000 always does.
constexpr int NeverLimit = -1;
constexpr int AlwaysLimit = 1000;
constexpr int WholePercent = 100;
// Opening pays months of rooms; more than the whole game's months would mean nothing.
constexpr int MostOpeningMonths = MaxYear * MonthsPerYear;

constexpr std::array Numbers{
    TunableNumber{"StartingFunds", &BalanceRules::StartingFunds, 0, MostLumpOfMoney},
    TunableNumber{"EventChanceLimit", &BalanceRules::EventChanceLimit, NeverLimit, AlwaysLimit},
    TunableNumber{"FireLeastBurntPercent", &BalanceRules::FireLeastBurntPercent, 0, WholePercent},
    TunableNumber{"FireMostBurntPercent", &BalanceRules::FireMostBurntPercent, 0, WholePercent},
    TunableNumber{"FundsAfterBankFailure", &BalanceRules::FundsAfterBankFailure, 0, MostLumpOfMoney},
    TunableNumber{"TradingLossCost", &BalanceRules::TradingLossCost, 0, MostLumpOfMoney},
    TunableNumber{"MotivationBoostBonus", &BalanceRules::MotivationBoostBonus, 0, MostLumpOfMoney},
    TunableNumber{"MonthlyUpkeepPerFloorAndLevel", &BalanceRules::MonthlyUpkeepPerFloorAndLevel, 0, MostPrice},
    TunableNumber{"AnnualUpkeepPerFloorAndLevel", &BalanceRules::AnnualUpkeepPerFloorAndLevel, 0, MostPrice},
    TunableNumber{"FundsForLevelTwo", &BalanceRules::FundsForLevelTwo, 0, MostLumpOfMoney},
    TunableNumber{"FundsForLevelThree", &BalanceRules::FundsForLevelThree, 0, MostLumpOfMoney},
    TunableNumber{"OpeningMonths", &BalanceRules::OpeningMonths, 0, MostOpeningMonths},
    TunableNumber{"OpeningProfitBonus", &BalanceRules::OpeningProfitBonus, 0, MostLumpOfMoney},
    TunableNumber{"ConsultationCostPerRoom", &BalanceRules::ConsultationCostPerRoom, 0, MostPrice},
    TunableNumber{"ConsultationSuccessLimit", &BalanceRules::ConsultationSuccessLimit, NeverLimit, AlwaysLimit},
    TunableNumber{"ConsultationLeastGain", &BalanceRules::ConsultationLeastGain, 0, MaxExpectation},
    TunableNumber{"ConsultationMostGain", &BalanceRules::ConsultationMostGain, 0, MaxExpectation},
    TunableNumber{"ConstructionPricePerFloorLevel", &BalanceRules::ConstructionPricePerFloorLevel, 0, MostPrice},
};

std::string OrderRefusal(const char* least, const char* most) {
  return Tr("{least} must not be above {most}", {{"least", least}, {"most", most}});
}

}  // namespace

std::span<const TunableNumber> TunableNumbers() { return Numbers; }

std::optional<std::string> RulesRefusal(const BalanceRules& rules) {
  for (const TunableNumber& number : Numbers) {
    const int value = rules.*number.Member;
    if (value < number.Least || value > number.Most)
      return Tr("{name} must be from {least} to {most}, not {value}", {{"name", std::string(number.Name)},
                                                                       {"least", std::to_string(number.Least)},
                                                                       {"most", std::to_string(number.Most)},
                                                                       {"value", std::to_string(value)}});
  }
  if (rules.FireLeastBurntPercent > rules.FireMostBurntPercent)
    return OrderRefusal("FireLeastBurntPercent", "FireMostBurntPercent");
  if (rules.ConsultationLeastGain > rules.ConsultationMostGain)
    return OrderRefusal("ConsultationLeastGain", "ConsultationMostGain");
  return std::nullopt;
}

}  // namespace velmora
