// The tenant business: pricing a company type, storing a new company, and the monthly profit roll.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// The company a type is priced as (level 1..3, genre 1..4, kind choice 1 restaurant / 2 hotel / 3 office):
// kind, genre, level, room cost and minimum rooms; every other field is empty.
Company PreparedCompany(std::uint8_t level, std::uint8_t genre, std::uint8_t kindChoice);

// The two-line price text of a prepared company: its minimum rooms and what opening with them costs.
std::string PriceText(const Company& prepared);

// Whether a new company may take this entry: it holds no company, or a company with no name and no rooms (what
// "会社作成" leaves), which is never listed, placed or removed and so would hold its entry for good.
bool EntryIsFree(const Company& entry);

// The refusal shown to the player when every entry 1..25 is taken, or nothing while one is free.
std::optional<std::string> BuyRefusal(const GameState& state);

// Stores the prepared company into the first free entry 1..25 and makes it the current company.
// Returns BuyRefusal's message when every entry is taken; then nothing is stored.
std::optional<std::string> Buy(GameSession& session, const Company& prepared);

// Recomputes this month's profit of entry index (0 = every player company 1..25) with the given bonus,
// then announces the change of the companies.
void Working(GameSession& session, std::int16_t index, Money profits);

}  // namespace velmora
