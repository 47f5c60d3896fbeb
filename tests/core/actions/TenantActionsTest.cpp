// Guards that the tenants' actions (相談, 営業 / 休業, and the confirmation's 営業 and 待機) do what their queries
// say in game states of every shape: the query changes and draws nothing; a refused query's execution gives the
// same refusal and leaves the record byte-identical; an allowed one's execution succeeds and moves the funds by
// exactly the query's cost.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GeneratedGameStates.h"
#include "core/actions/ConfirmOpeningAction.h"
#include "core/actions/ConfirmStandbyAction.h"
#include "core/actions/ConsultAction.h"
#include "core/actions/OpenCloseAction.h"
#include "core/building/FloorLayout.h"
#include "core/companies/CompanyConfirmation.h"
#include "core/save/SaveFile.h"

using namespace velmora;
using velmora::testing::GeneratedStateCount;
using velmora::testing::SessionFixture;
using velmora::testing::ShapeGeneratedState;

namespace {

// The save file's bytes of a record (empty when it cannot be written).
std::vector<std::uint8_t> SaveBytes(const GameState& state) {
  std::vector<std::uint8_t> bytes;
  SerializeGameState(state, bytes);
  return bytes;
}

// Whether two generators give the same next draw, tried on copies so that neither moves.
bool SameNextDraw(const RandomSource& a, const RandomSource& b) {
  RandomSource left = a;
  RandomSource right = b;
  return left.NextBits() == right.NextBits();
}

class TenantActionsAgreement : public ::testing::Test {
 protected:
  // Shapes the state numbered seed and keeps it aside as every action's starting point.
  void Shape(std::uint64_t seed) {
    game_.emplace();
    ShapeGeneratedState(*game_, seed);
    kept_ = game_->state;
    keptRandom_ = game_->random;
    keptCurrentCompany_ = game_->session.CurrentCompany;
    keptBytes_ = SaveBytes(kept_);
  }

  // Runs the action from the kept state: its query, then its execution, and checks that they agree.
  template <PlayerAction Action>
  void ExpectAgreement(const Action& action, const std::string& what) {
    SCOPED_TRACE(what);
    game_->state = kept_;
    game_->random = keptRandom_;
    game_->session.CurrentCompany = keptCurrentCompany_;
    game_->session.History.Entries.clear();
    game_->observer.Clear();

    const ActionQuery query = action.Query(game_->session);
    ASSERT_TRUE(game_->state == kept_) << "the query changed the record";
    ASSERT_TRUE(SameNextDraw(game_->random, keptRandom_)) << "the query drew from the generator";
    ASSERT_TRUE(game_->observer.Calls.empty()) << "the query announced something";

    const Money fundsBefore = game_->state.Building.Funds;
    const std::optional<std::string> refusal = action.Execute(game_->session);
    if (query.Refusal) {
      EXPECT_EQ(refusal, query.Refusal);
      EXPECT_TRUE(game_->state == kept_) << "a refused execution changed the record";
      EXPECT_EQ(SaveBytes(game_->state), keptBytes_);
      EXPECT_TRUE(SameNextDraw(game_->random, keptRandom_));
      EXPECT_TRUE(game_->observer.Calls.empty());
      EXPECT_TRUE(game_->session.History.Entries.empty());
      return;
    }
    EXPECT_EQ(refusal, std::nullopt);
    EXPECT_EQ(static_cast<std::int64_t>(game_->state.Building.Funds), std::int64_t{fundsBefore} - query.Cost);
    EXPECT_EQ(game_->state.Building.Funds, query.FundsAfter);
    EXPECT_EQ(game_->session.History.Entries.size(), 1U) << "the command is kept in the history once";
  }

  // The rooms whose consultation differs: the first room of every company with rooms, the rooftop and, when there
  // is one, an empty room of the tenant floors.
  std::vector<ConsultAction> Consultations() const {
    std::vector<ConsultAction> rooms{{RooftopFloor, 1}};
    for (const Company& company : kept_.Building.Companies)
      if (company.Rooms > 0)
        rooms.push_back({company.RoomFloors[0], static_cast<std::int16_t>(company.RoomSlots[0] + 1)});
    const int slots = RoomsOnFloor(kept_.Building.BuildingLevel);
    for (int floor = FirstTenantFloor; floor <= kept_.Building.FloorCount && rooms.size() < 2 + CompanyEntries; ++floor)
      for (int slot = 0; slot < slots; ++slot)
        if (CellAt(kept_, floor, slot).Kind == CompanyKind::None) {
          rooms.push_back({static_cast<std::int16_t>(floor), static_cast<std::int16_t>(slot + 1)});
          return rooms;
        }
    return rooms;
  }

  // A new game for every state, as the shaping expects.
  std::optional<SessionFixture<>> game_;
  GameState kept_;
  RandomSource keptRandom_{0};
  std::int16_t keptCurrentCompany_ = 0;
  std::vector<std::uint8_t> keptBytes_;
};

TEST_F(TenantActionsAgreement, InEveryGeneratedState) {
  for (std::uint64_t seed = 0; seed < GeneratedStateCount && !HasFailure(); ++seed) {
    SCOPED_TRACE("state " + std::to_string(seed));
    Shape(seed);
    for (const ConsultAction& consult : Consultations())
      ExpectAgreement(consult, "相談 " + std::to_string(consult.Floor) + "/" + std::to_string(consult.RoomNumber));
    for (int entry = -1; entry <= CompanyEntries; ++entry)
      ExpectAgreement(OpenCloseAction{static_cast<std::int16_t>(entry)}, "営業/休業 " + std::to_string(entry));
    // The proposed name, and two the save file refuses: none, and one it cannot hold.
    for (const std::string& name : {ProposedCompanyName(game_->session), std::string(), std::string("A〜B")}) {
      ExpectAgreement(ConfirmOpeningAction{name}, "営業 \"" + name + "\"");
      ExpectAgreement(ConfirmStandbyAction{name}, "待機 \"" + name + "\"");
    }
  }
}

}  // namespace
