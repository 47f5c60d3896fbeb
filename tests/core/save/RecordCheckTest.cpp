// Guards the record's rules: every state the game produces passes, and each kind of broken record is named.
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "core/actions/NewGameAction.h"
#include "core/save/RecordCheck.h"

using namespace velmora;

namespace {

// Each test gets a fresh state and session from the fixture. The plain GameObserver is passed as
// the observer, so notifications go nowhere.
class RecordCheckTest : public ::testing::Test, protected velmora::testing::SessionFixture<GameObserver> {
 protected:
  RecordCheckTest() : SessionFixture(11, velmora::testing::EmptyRecord) {}

  // A closed office in entry 2 with rooms on floor 3 slot 0 and floor 4 slot 0, as the confirmation leaves it.
  void PlaceOffice(const std::string& name) {
    Company& office = AddCompany(2, CompanyKind::Office, 0, 2, CompanyStatus::Closed, 3);
    // The name and expectation are set after AddCompany so that StatesTheGameProducesPass can
    // place the office with an empty name and still expect no breach.
    office.Name = name;
    // An expectation of 6 is within the accepted range; EachBreachIsNamed makes 101 a breach.
    office.Expectation = 6;
  }
};

// Each step builds on the one before it, so the message after a failing expectation names the
// first produced state that the check wrongly rejects.
TEST_F(RecordCheckTest, StatesTheGameProducesPass) {
  EXPECT_EQ(FindInvariantBreach(state), std::nullopt) << "the all-zero record";
  NewGameAction("ビル", "会社").Execute(session);
  EXPECT_EQ(FindInvariantBreach(state), std::nullopt) << "a new game";
  state.Building.Companies[3].Kind = CompanyKind::Hotel;  // bought, not yet placed: no name, no rooms
  state.Building.Companies[3].Level = 3;
  EXPECT_EQ(FindInvariantBreach(state), std::nullopt) << "an unplaced company";
  PlaceOffice("");
  EXPECT_EQ(FindInvariantBreach(state), std::nullopt) << "a company with rooms and an empty name";
  // The office's rooms on floors 3 and 4 now sit above a floor count of 2, and the record must
  // still pass. The check therefore must not require listed rooms to lie within FloorCount.
  state.Building.FloorCount = 2;  // a completion code may lower the floor count below occupied floors
  // Year 101, month 1, week 1 must pass here, while year 101 with month 2 is listed below as a
  // breach.
  state.Building.Today = GameDate{101, 1, 1};
  state.Building.UnderConstruction = true;
  state.Building.Companies[0].Expectation = 100;  // a consultation of an empty room
  EXPECT_EQ(FindInvariantBreach(state), std::nullopt) << "after the calendar's last December";
}

// Each case breaks one rule in a copy of a valid game that includes the placed office, and the
// check must return a non-empty description for every one.
TEST_F(RecordCheckTest, EachBreachIsNamed) {
  const struct {
    const char* what;
    void (*breakIt)(GameState&);
  } cases[] = {
      {"level 4", [](GameState& s) { s.Building.BuildingLevel = 4; }},
      {"101 floors", [](GameState& s) { s.Building.FloorCount = 101; }},
      {"month 13", [](GameState& s) { s.Building.Today.Month = 13; }},
      {"week 5", [](GameState& s) { s.Building.Today.Week = 5; }},
      {"year 101 mid-year",
       [](GameState& s) {
         s.Building.Today = GameDate{101, 2, 1};
       }},
      {"negative year", [](GameState& s) { s.Building.Today.Year = -1; }},
      {"month 0 in a running game", [](GameState& s) { s.Building.Today.Month = 0; }},
      {"week 0 in a running game", [](GameState& s) { s.Building.Today.Week = 0; }},
      {"year 0 with a month and week", [](GameState& s) { s.Building.Today.Year = 0; }},
      {"company kind 5", [](GameState& s) { s.Building.Companies[4].Kind = static_cast<CompanyKind>(5); }},
      {"company level 4", [](GameState& s) { s.Building.Companies[4].Level = 4; }},
      {"status 4", [](GameState& s) { s.Building.Companies[4].Status = static_cast<CompanyStatus>(4); }},
      {"expectation 101", [](GameState& s) { s.Building.Companies[4].Expectation = 101; }},
      {"cell names company 27",
       [](GameState& s) {
         // The lobby is entry 26, so a cell naming company 27 points past it, and -1 below the
         // first entry.
         s.RoomGrid[3][1] = RoomCell{CompanyKind::Office, 27};
       }},
      {"cell names company -1",
       [](GameState& s) {
         s.RoomGrid[3][1] = RoomCell{CompanyKind::Office, -1};
       }},
      {"empty kind with a company",
       [](GameState& s) {
         // An empty kind that still names company 2 must be rejected, not treated as an empty
         // room.
         s.RoomGrid[3][1] = RoomCell{CompanyKind::None, 2};
       }},
      {"cell kind 5", [](GameState& s) { s.RoomGrid[3][0].Kind = static_cast<CompanyKind>(5); }},
      {"cell not listed",
       [](GameState& s) {
         // Floor 5, slot 2 names the office, but the office's room list holds only floors 3 and 4,
         // so the cell is unlisted.
         s.RoomGrid[5][2] = RoomCell{CompanyKind::Office, 2};
       }},
      {"room list floor 101", [](GameState& s) { s.Building.Companies[2].RoomFloors[1] = 101; }},
      {"room list floor 0", [](GameState& s) { s.Building.Companies[2].RoomFloors[1] = 0; }},
      {"room list slot 9", [](GameState& s) { s.Building.Companies[2].RoomSlots[1] = 9; }},
      {"listed room empty", [](GameState& s) { s.RoomGrid[4][0] = RoomCell{}; }},
      {"listed room of another kind", [](GameState& s) { s.RoomGrid[4][0].Kind = CompanyKind::Hotel; }},
      {"more rooms than listed", [](GameState& s) { s.Building.Companies[2].Rooms = 3; }},
      {"lobby moved", [](GameState& s) { s.Building.Companies[26].RoomFloors[0] = 2; }},
      // A room listed twice leaves no cell unlisted, and would load with one room too many.
      {"room listed twice",
       [](GameState& s) {
         // Raising Rooms to 3 and naming floor 3 again lists a room twice while leaving every cell
         // listed, which only a duplicate check catches.
         s.Building.Companies[2].Rooms = 3;
         s.Building.Companies[2].RoomFloors[2] = 3;
       }},
      {"lobby's room listed twice", [](GameState& s) { s.Building.Companies[26].Rooms = 2; }},
      {"lobby's room listed as floor 0 and as the ground floor",
       [](GameState& s) {
         s.Building.Companies[26].Rooms = 2;
         s.Building.Companies[26].RoomFloors[1] = 1;
       }},
  };
  NewGameAction("ビル", "会社").Execute(session);
  PlaceOffice("事務所");
  ASSERT_EQ(FindInvariantBreach(state), std::nullopt);
  for (const auto& c : cases) {
    // Each case breaks its own copy, so one breach never carries into the next, and state stays
    // valid as asserted above.
    GameState broken = state;
    c.breakIt(broken);
    const auto breach = FindInvariantBreach(broken);
    // ASSERT stops at the first missed breach. The second expectation rejects a breach reported
    // with an empty description.
    ASSERT_TRUE(breach.has_value()) << c.what;
    EXPECT_FALSE(breach->empty()) << c.what;
  }
}

}  // namespace
