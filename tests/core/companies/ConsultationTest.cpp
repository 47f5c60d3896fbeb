// Guards the rules of a consultation: what it costs and when it cannot raise the expectation.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/companies/Consultation.h"

using namespace velmora;

// The cost is 100 per room with no upper limit: 255 rooms, the most a byte holds, cost 25,500.
TEST(Consultation, CostsAHundredPerRoom) {
  Company c;
  c.Rooms = 14;
  EXPECT_EQ(ConsultationCost(c), 1400);
  c.Rooms = 255;
  EXPECT_EQ(ConsultationCost(c), 25500);
}

// A consultation only helps once a company has at least 1.5 × MinRooms rooms, rounded up. With
// MinRooms 10 that is 15, and with MinRooms 1 it is 2. At that count the function gives nullopt,
// and at expectation 100 it gives the cap advice instead.
TEST(Consultation, SaysBeforePayingWhenItCannotHelp) {
  const struct {
    int minRooms, rooms, expectation;
    std::optional<std::string> advice;
  } cases[] = {
      {10, 14, 40, "部屋が15ヶ所以上ないと相談しても期待度は上がりません（今は14ヶ所）"},
      {3, 4, 40, "部屋が5ヶ所以上ないと相談しても期待度は上がりません（今は4ヶ所）"},  // 4.5 rounds up
      {3, 5, 40, std::nullopt},
      {10, 15, 40, std::nullopt},
      {10, 15, 100, "期待度はすでに最高の100です。相談しても上がりません"},
      {1, 1, 30, "部屋が2ヶ所以上ないと相談しても期待度は上がりません（今は1ヶ所）"},  // the lobby's case
  };
  // Each case is narrowed to std::uint8_t before it is stored. On a failure the three inputs are
  // printed, so the failing row can be found.
  for (const auto& c : cases) {
    Company company;
    company.MinRooms = static_cast<std::uint8_t>(c.minRooms);
    company.Rooms = static_cast<std::uint8_t>(c.rooms);
    company.Expectation = static_cast<std::uint8_t>(c.expectation);
    EXPECT_EQ(ConsultationCannotHelp(company), c.advice) << c.minRooms << " " << c.rooms << " " << c.expectation;
  }
}
