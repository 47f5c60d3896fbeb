// The last step of founding a company: its proposed name, the names it refuses, what opening it changes, and the
// naming and placing that "営業" and "待機" both begin with.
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

// What "営業" changes for the outlook: the opening cost paid now, and from then on what the company earns (counted
// at the worst its rooms can draw), for the question asked before it is paid.
PlannedChange OpeningChange(const GameSession& session);

// "ホテル 10部屋": the type and rooms of a company being placed, for the history.
std::string PlacedText(const Company& company);

// What ConfirmOpeningAction and ConfirmStandbyAction carry out first, after their queries allowed it: names the
// current company and writes its rooms into the building, without announcing it.
void NameAndPlaceCurrentCompany(GameSession& session, const std::string& name);

}  // namespace velmora
