// The rules of a paid consultation of a room's company: what it costs and when it can raise the expectation (期待度).
#pragma once

#include <optional>
#include <string>

#include "core/state/GameState.h"

namespace velmora {

// 100万円 per room the company occupies.
Money ConsultationCost(const Company& company);

// Whether a company of this minimum with this many rooms has what a consultation needs to succeed: one and a half
// times its minimum rooms.
bool HasRoomsForConsultation(int minRooms, int rooms);

// Why a consultation of this company is sure to fail, told before the player pays: it has fewer than one and a
// half times its minimum rooms, or its expectation is already the highest. Nothing when it may succeed.
std::optional<std::string> ConsultationCannotHelp(const Company& company);

}  // namespace velmora
