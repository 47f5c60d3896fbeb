// Turning the record into a fresh game from the two names the player typed.
#pragma once

#include <optional>
#include <string>

namespace velmora {

class GameSession;

// The message that refuses the names, or nothing when a game can start with them.
std::optional<std::string> NewGameRefusal(const std::string& buildingName, const std::string& companyName);

// Resets the record, writes the names, the first company and the lobby, then runs StartNewGame. The record
// is left as the placement of company 1 finds it; CurrentCompany is 1.
void SetUpNewGame(GameSession& session, const std::string& buildingName, const std::string& companyName);

// The starting values, the events of all 100 years rolled in advance, and the starting funds paid in.
void StartNewGame(GameSession& session);

}  // namespace velmora
