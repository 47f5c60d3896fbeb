// Whether a new game can start with the two names the player typed (the new game itself is NewGameAction).
#include "core/state/NewGame.h"

#include "core/language/Translation.h"
#include "core/state/NameRefusal.h"
#include "core/state/TextCodec.h"

namespace velmora {

std::optional<std::string> NewGameRefusal(const std::string& buildingName, const std::string& companyName) {
  if (auto refusal = MissingNameRefusal(buildingName, NamedThing::Building)) return refusal;
  if (auto refusal = MissingNameRefusal(companyName, NamedThing::Company)) return refusal;
  // Both names go into the save file; one it cannot hold is refused here rather than changed there.
  if (auto refusal = StoredTextRefusal(buildingName)) return Tr("ビル名：{refusal}", {{"refusal", *refusal}});
  if (auto refusal = StoredTextRefusal(companyName)) return Tr("会社名：{refusal}", {{"refusal", *refusal}});
  return std::nullopt;
}

}  // namespace velmora
