// The paid consultation of a room's company, which may raise the company's expectation (期待度).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

class GameSession;

// 100万円 per room the company occupies.
Money ConsultationCost(const Company& company);

// "費用" + the cost + "かかりますが良いですか？": asked before anything is paid.
std::string ConsultationQuestion(Money cost);

// Why the room shown (floor, company) cannot be consulted, or nothing when it can. The rooftop has no
// company, and an empty room shows the shared "no company" entry, whose expectation every empty room
// would then show.
std::optional<std::string> ConsultationRefusal(std::int16_t floor, std::int16_t company);

// Why a consultation of this company is sure to fail, told before the player pays: it has fewer than one and a
// half times its minimum rooms, or its expectation is already the highest. Nothing when it may succeed.
std::optional<std::string> ConsultationCannotHelp(const Company& company);

// The player said yes: pays the cost whatever the outcome, then succeeds only for a company with at least
// one and a half times its minimum rooms, about every second time, raising the expectation by 1 to 20 (never
// past 100). The result goes to the event window, and the consultation with its cost and result to the history.
// Returns the refusal instead, and pays nothing, when the
// room cannot be consulted.
std::optional<std::string> Consult(GameSession& session, std::int16_t floor, std::int16_t company);

}  // namespace velmora
