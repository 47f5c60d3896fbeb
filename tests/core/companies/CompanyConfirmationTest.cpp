// Guards what the confirmation proposes and counts: the proposed name, and what "営業" changes for the outlook.
#include <gtest/gtest.h>

#include "PlacedCompanyFixture.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/companies/ExpectedResult.h"

using namespace velmora;

namespace {

using ConfirmationTest = velmora::testing::PlacedCompanyFixture;

}  // namespace

TEST_F(ConfirmationTest, ProposedNameIsTheCompanysOwnElseKindAndEntry) {
  // The first company was named in the new-game dialog: that name is kept, not replaced by "オフィス - 1".
  ASSERT_EQ(Current().Name, "会社");
  EXPECT_EQ(ProposedCompanyName(session), "会社");
  session.CurrentCompany = 3;
  state.Building.Companies[3].Kind = CompanyKind::Restaurant;
  EXPECT_EQ(ProposedCompanyName(session), "レストラン - 3");
}

TEST_F(ConfirmationTest, OpeningIsCountedForTheOutlookWithItsCostAndItsWorstMonths) {
  const PlannedChange change = OpeningChange(session);
  EXPECT_EQ(change.Spending, 2 * 100 * 12);
  // Two rooms of room cost 100 at the worst draws earn the range's least plus the rooms' charge, already counted.
  const auto range = ExpectedMonthlyResult(Current(), Current().Rooms, Current().Expectation);
  EXPECT_EQ(change.MonthlyResultChange, range.Least + 200);
  EXPECT_EQ(change.TargetFloors, 0);
}
