// 営業 / 休業 of a placed company, from the room tenant window and the company information window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/actions/ActionQuery.h"

namespace velmora {

struct OpenCloseAction {
  // The company's entry in the table.
  std::int16_t Entry = 0;

  // Closing an open company or opening a closed one is free and asks a yes/no question; any other company
  // (one that cannot operate, the lobby, entry 0, an entry outside the table) is refused with "営業できません".
  ActionQuery Query(const GameSession& session) const;

  // An open company closes and its profit for the month is recomputed with no bonus; a closed company opens at
  // no cost and earns from the next profit roll. Both go to the history.
  std::optional<std::string> Execute(GameSession& session) const;
};

}  // namespace velmora
