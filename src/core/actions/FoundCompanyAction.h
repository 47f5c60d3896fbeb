// The creation window's 会社作成・配置 and 会社作成: storing the chosen type in the first free company entry.
#pragma once

#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"
#include "core/companies/CompanyTypeChoice.h"

namespace velmora {

class GameSession;

// Free: the chosen type, priced, is stored unnamed and without rooms in the first free entry, which becomes the
// current company. Refused without a chosen kind or a free entry, and, for a company to be placed at once
// (会社作成・配置), when its minimum rooms are more than the free rooms.
class FoundCompanyAction {
 public:
  enum class Placing : bool { Later, AtOnce };

  FoundCompanyAction(CompanyTypeChoice choice, Placing placing) : Choice(choice), When(placing) {}

  ActionQuery Query(const GameSession& session) const;
  std::optional<std::string> Execute(GameSession& session) const;

  CompanyTypeChoice Choice;
  Placing When;
};

}  // namespace velmora
