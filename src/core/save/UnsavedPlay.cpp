// Whether the session holds play the save file does not.
#include "core/save/UnsavedPlay.h"

#include "core/state/GameSession.h"

namespace velmora {

void UnsavedPlay::Mark(const GameSession& session) { marked_ = Marked{session.State, session.History.Entries}; }

void UnsavedPlay::Forget() { marked_.reset(); }

bool UnsavedPlay::Holds(const GameSession& session) const {
  if (!marked_) return false;
  return session.State != marked_->State || session.History.Entries != marked_->History;
}

}  // namespace velmora
