// The parts every action's query shares: the refusal, the price and the spending question.
#include "core/actions/ActionQuery.h"

#include <cstdint>
#include <utility>

#include "core/state/Rounding.h"

namespace velmora {

// Only Refusal is set, so Allowed() is false and Cost and FundsAfter stay 0.
ActionQuery RefusedQuery(std::string refusal) {
  ActionQuery query;
  query.Refusal = std::move(refusal);
  return query;
}

// The subtraction is done in 64 bits so it cannot overflow before ClampToInt32; funds 1000 and
// spending 1500 give FundsAfter -500.
ActionQuery PricedQuery(const GameState& state, const PlannedChange& change) {
  ActionQuery query;
  query.Cost = change.Spending;
  query.Change = change;
  query.FundsAfter = ClampToInt32(static_cast<std::int64_t>(state.Building.Funds) - change.Spending);
  query.OutlookAfter = FiscalYearOutlook(state, change);
  return query;
}

// The question goes after any already queued and defaults to no; nothing is added when
// SpendingQuestion returns none.
void AskBeforeSpending(ActionQuery& query, const GameState& state) {
  if (auto question = SpendingQuestion(state, query.Change))
    query.Questions.push_back(ActionQuestion{std::move(*question), true});
}

}  // namespace velmora
