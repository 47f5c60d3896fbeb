// What the events and actions of a history file written before the file kept their kinds were, found from their
// texts: a disaster's or an action's message as the game wrote it then, in Japanese or in English.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/state/GameHistory.h"

namespace velmora {

class OlderHistoryKinds {
 public:
  // Reads the messages' forms in both languages once, for a whole file (English only when its catalogue is found).
  OlderHistoryKinds();

  // The longest text looked at: a message with a name the record can hold is a few hundred bytes. A longer text
  // is none of them; the bound keeps a damaged file's long texts from making the search take for ever.
  static constexpr std::size_t MaxTextBytes = 4096;

  // The disaster an event's text tells, or None.
  DisasterKind DisasterOf(std::string_view text) const;
  // The kind of action an action's text tells, or Other.
  ActionKind ActionOf(std::string_view text) const;

 private:
  std::vector<std::pair<DisasterKind, std::string>> disasterForms_;
  std::vector<std::pair<ActionKind, std::string>> actionForms_;
};

// Whether text is form with each {placeholder} filled: a number's placeholder (percent, floors, level, before,
// after) with digits, any other (a name, an amount, a date) with some text.
bool MatchesForm(std::string_view text, std::string_view form);

}  // namespace velmora
