// The tenant-business object: prices and stores new companies, moves the funds, rolls monthly profits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

class TraderShopClass {
 public:
  explicit TraderShopClass(GameSession& session) : session_(session) {}

  // Prices a type (level 1..3, genre 1..4, kind choice 1 restaurant / 2 hotel / 3 office), prepares the
  // company that Buy stores and returns the two-line price text.
  std::string BuyTrade(std::uint8_t level, std::uint8_t number, std::uint8_t kind);

  // The refusal shown to the player when every entry 1..25 is taken, or nothing while one is free.
  std::optional<std::string> BuyRefusal() const;

  // Stores the prepared company into the first free entry 1..25 and makes it the current company.
  // Returns BuyRefusal's message when every entry is taken; then nothing is stored.
  std::optional<std::string> Buy();

  // Funds minus / plus value, stopping at the 32-bit limits; the funds display follows at once.
  void PayMoney(Money value);
  void GetMoney(Money value);

  // Recomputes this month's profit of entry index (0 = every player company 1..25) with the given bonus,
  // then the company list is refreshed.
  void Working(std::int16_t index, Money profits);

  const Company& PreparedCompany() const { return prepared_; }

 private:
  GameSession& session_;
  Company prepared_;
};

}  // namespace velmora
