// The tenant business: pricing a company type, storing a new company, and the monthly profit roll.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// The company a type is priced as (level 1..3, genre 1..4, a restaurant, hotel or office): kind, genre, level,
// room cost and minimum rooms; every other field is empty.
Company PreparedCompany(std::uint8_t level, std::uint8_t genre, CompanyKind kind);

// The two-line price text of a prepared company: its minimum rooms and what opening with them costs.
std::string PriceText(const Company& prepared);

// Whether a new company may take this entry: it holds no company, or a company with no name and no rooms (what
// "会社作成" leaves), which is never listed, placed or removed and so would hold its entry for good.
bool EntryIsFree(const Company& entry);

// The first entry 1..25 a new company may take, or nothing when every one is taken.
std::optional<int> FirstFreeEntry(const GameState& state);

// The refusal shown to the player when every entry 1..25 is taken, or nothing while one is free.
std::optional<std::string> NoFreeEntryRefusal(const GameState& state);

// Stores a founded company, as prepared, into the first free entry 1..25 and makes it the current company.
// Returns NoFreeEntryRefusal's message when every entry is taken; then nothing is stored.
std::optional<std::string> StoreFoundedCompany(GameSession& session, const Company& prepared);

// Which entries a profit roll covers: every player company 1..25, or one entry.
struct CompanyScope {
  int First = FirstPlayerCompany;
  int Last = LastPlayerCompany;

  static constexpr CompanyScope AllPlayerCompanies() { return {FirstPlayerCompany, LastPlayerCompany}; }
  static constexpr CompanyScope Only(int entry) { return {entry, entry}; }
};

// Rolls this month's profit again for the named companies in the scope, each room's roll getting the bonus
// (nothing at a month end, more after a motivation boost), then announces the change of the companies. An
// open company rolls its rooms; any other earns nothing but the bonus: its 0 is capped (which changes it only
// when a negative room cost makes the cap negative) and the bonus is added after the cap, so no cap holds it.
void RollMonthlyProfit(GameSession& session, CompanyScope scope, Money bonus);

}  // namespace velmora
