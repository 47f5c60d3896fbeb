// What the events and actions of an older history file were, found from their texts.
#include "storage/OlderHistoryKinds.h"

#include <algorithm>

#include "core/language/Translation.h"
#include "core/simulation/DisasterMessages.h"
#include "core/state/ActionTexts.h"

namespace velmora {

namespace {

// The catalogue's disaster messages. The constructor translates each one into every language in
// Languages, so one entry becomes one form per language.
constexpr std::pair<DisasterKind, const char*> DisasterTexts[] = {{DisasterKind::Earthquake, EarthquakeText},
                                                                  {DisasterKind::Fire, FireText},
                                                                  {DisasterKind::BankFailure, BankFailureText},
                                                                  {DisasterKind::TradingLoss, TradingLossText}};

// The English disaster messages as the game wrote them before they lost their trailing "…" and the fire's was
// written as a sentence: histories of that time hold these, and the catalogue no longer does.
constexpr std::pair<DisasterKind, const char*> EarlierEnglishDisasterTexts[] = {
    {DisasterKind::Earthquake, "An earthquake! Funds are halved…"},
    {DisasterKind::Fire, "A fire! {percent}% has burnt down…"},
    {DisasterKind::BankFailure, "The bank has failed. Funds are down to {funds}…"},
    {DisasterKind::TradingLoss, "A trading mistake by staff cost {loss}…"}};

// Consultation has two messages, success and failure, and both give the same kind. BankLoan has no
// message here, so ActionOf never returns it; a bank loan's text comes back as Other.
constexpr std::pair<ActionKind, const char*> ActionTexts[] = {{ActionKind::Construction, ConstructionStartedText},
                                                              {ActionKind::Placement, PlacedOnStandbyText},
                                                              {ActionKind::Opening, OpenedText},
                                                              {ActionKind::Consultation, ConsultationSucceededText},
                                                              {ActionKind::Consultation, ConsultationFailedText},
                                                              {ActionKind::Closing, ClosedText},
                                                              {ActionKind::Reopening, ReopenedText},
                                                              {ActionKind::LevelUp, LevelRaisedText}};

// The order in which forms are built and tried: the Japanese forms come before the English ones.
constexpr Language Languages[] = {Language::Japanese, Language::English};

// Placeholders that must be filled with digits only. Any other placeholder matches any non-empty
// text.
bool HoldsNumber(std::string_view placeholder) {
  return placeholder == "percent" || placeholder == "floors" || placeholder == "level" || placeholder == "before" ||
         placeholder == "after";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Matches the text before the first placeholder, then tries each possible end of that
// placeholder's value and matches the rest of the form against the rest of the text by recursion.
// For example, text "A fire! 30% has burnt down…" against "A fire! {percent}% has burnt down…":
// after the prefix, "30" is all digits and the ending matches, so the result is true.
bool MatchesForm(std::string_view text, std::string_view form) {
  const std::size_t open = form.find('{');
  const std::size_t close = open == std::string_view::npos ? open : form.find('}', open);
  // With no placeholder, or with a '{' that is never closed, only an exact match counts.
  if (close == std::string_view::npos) return text == form;
  const std::string_view start = form.substr(0, open);
  if (!text.starts_with(start)) return false;
  text.remove_prefix(start.size());
  const bool number = HoldsNumber(form.substr(open + 1, close - open - 1));
  const auto fills = [number](std::string_view value) {
    return !value.empty() && (!number || std::all_of(value.begin(), value.end(), IsDigit));
  };
  const std::string_view rest = form.substr(close + 1);
  // The text between this placeholder and the next; the last placeholder takes all but the form's end.
  const std::string_view next = rest.substr(0, rest.find('{'));
  // This is the last placeholder: the text must end with the form's ending and leave at least one
  // filling character before it.
  if (next.size() == rest.size())
    return text.size() > rest.size() && text.ends_with(rest) && fills(text.substr(0, text.size() - rest.size()));
  // The search starts at 1 so that the placeholder's value is never empty. Each later place where
  // the next text occurs is tried in turn.
  for (std::size_t at = text.find(next, 1); at != std::string_view::npos; at = text.find(next, at + 1)) {
    // Digits that stop short of the next text stop there for every later place too.
    if (!fills(text.substr(0, at))) return false;
    if (MatchesForm(text.substr(at), rest)) return true;
  }
  return false;
}

// Forms are tried in the order built here, and the first match wins. The earlier English texts are
// added last, so a current form is preferred when both match.
OlderHistoryKinds::OlderHistoryKinds() {
  for (const Language language : Languages) {
    for (const auto& [kind, text] : DisasterTexts) disasterForms_.emplace_back(kind, TrIn(language, text));
    for (const auto& [kind, text] : ActionTexts) actionForms_.emplace_back(kind, TrIn(language, text));
  }
  for (const auto& [kind, text] : EarlierEnglishDisasterTexts) disasterForms_.emplace_back(kind, text);
}

DisasterKind OlderHistoryKinds::DisasterOf(std::string_view text) const {
  // Over the limit, the text is not searched at all. This bounds the recursive search in
  // MatchesForm.
  if (text.size() > MaxTextBytes) return DisasterKind::None;
  for (const auto& [kind, form] : disasterForms_)
    if (MatchesForm(text, form)) return kind;
  return DisasterKind::None;
}

// Returns Other when the text is over the limit or when it matches none of the action forms.
ActionKind OlderHistoryKinds::ActionOf(std::string_view text) const {
  if (text.size() > MaxTextBytes) return ActionKind::Other;
  for (const auto& [kind, form] : actionForms_)
    if (MatchesForm(text, form)) return kind;
  return ActionKind::Other;
}

}  // namespace velmora
