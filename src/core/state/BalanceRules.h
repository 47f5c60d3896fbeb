// The balance numbers a study may change, and the set every game of this process plays by.
//
// The numbers themselves are Balance.h's; BalanceRules holds a copy of those a study may change, with the game's
// values as defaults, under the same names. The core reads these through CurrentRules() where it uses them, so
// that velmora-sim can measure what another number would do without a second build of the game. The game
// (src/app, src/ui) never changes them: only velmora-sim replaces them, once, before its first game and before
// it starts any thread (StudyRules.h). From then on they are only read, so the playing threads share them
// without a lock.
#pragma once

#include "core/state/Balance.h"
#include "core/state/GameState.h"

namespace velmora {

struct BalanceRules {
  Money StartingFunds = velmora::StartingFunds;
  int EventChanceLimit = velmora::EventChanceLimit;
  int FireLeastBurntPercent = velmora::FireLeastBurntPercent;
  int FireMostBurntPercent = velmora::FireMostBurntPercent;
  Money FundsAfterBankFailure = velmora::FundsAfterBankFailure;
  Money TradingLossCost = velmora::TradingLossCost;
  Money MotivationBoostBonus = velmora::MotivationBoostBonus;
  Money MonthlyUpkeepPerFloorAndLevel = velmora::MonthlyUpkeepPerFloorAndLevel;
  Money AnnualUpkeepPerFloorAndLevel = velmora::AnnualUpkeepPerFloorAndLevel;
  Money FundsForLevelTwo = velmora::FundsForLevelTwo;
  Money FundsForLevelThree = velmora::FundsForLevelThree;
  int OpeningMonths = velmora::OpeningMonths;
  Money OpeningProfitBonus = velmora::OpeningProfitBonus;
  Money ConsultationCostPerRoom = velmora::ConsultationCostPerRoom;
  int ConsultationSuccessLimit = velmora::ConsultationSuccessLimit;
  int ConsultationLeastGain = velmora::ConsultationLeastGain;
  int ConsultationMostGain = velmora::ConsultationMostGain;
  Money ConstructionPricePerFloorLevel = velmora::ConstructionPricePerFloorLevel;

  bool operator==(const BalanceRules&) const = default;
};

// The numbers in effect: the game's own, unless velmora-sim replaced them for a study.
const BalanceRules& CurrentRules();

}  // namespace velmora
