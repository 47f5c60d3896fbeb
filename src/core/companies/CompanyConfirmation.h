// The last step of founding a company: its proposed name, and placing it closed ("待機") or open ("営業").
#pragma once

#include <optional>
#include <string>

#include "core/state/FiscalYearOutlook.h"

namespace velmora {

class GameSession;

// The name offered in the name box: the company's own name when it has one (the first company is named in the
// new-game dialog), else the kind and the entry, "レストラン - 3".
std::string ProposedCompanyName(const GameSession& session);

// Why a name cannot be given to a company (empty, only blanks, or not storable in the save file), or nothing.
std::optional<std::string> CompanyNameRefusal(const std::string& name);

// "待機": names the current company and writes its rooms into the building. Nothing is paid.
// An empty name, and a name the save file cannot hold, are refused: the refusal comes back and nothing changes.
std::optional<std::string> PlaceCompanyClosed(GameSession& session, const std::string& name);

// "営業": as "待機", then pays twelve months of the rooms at once, opens the company and works out its
// profit for this month with a bonus of 100. Refuses the same names as "待機". Both go to the history.
std::optional<std::string> OpenCompany(GameSession& session, const std::string& name);

// What "営業" changes for the outlook: the opening cost paid now, and from then on what the company earns (counted
// at the worst its rooms can draw), for the question asked before it is paid.
PlannedChange OpeningChange(const GameSession& session);

}  // namespace velmora
