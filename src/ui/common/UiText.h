// The windows' texts in the language in use, as Qt strings.
#pragma once

#include <initializer_list>

#include <QString>

#include "core/language/Translation.h"

namespace velmora::ui {

// Tr for a window: UiTr("一時停止") is the text in the language in use. The build extracts its texts as it does
// Tr's, and UiTrContext's with their contexts as TrContext's.
inline QString UiTr(const char* japanese, std::initializer_list<velmora::Fill> fills = {}) {
  return QString::fromStdString(velmora::Tr(japanese, fills));
}

// TrContext for a window: UiTrContext("company button", "休業") is the word in that role, in the language in use.
inline QString UiTrContext(const char* context, const char* japanese, std::initializer_list<velmora::Fill> fills = {}) {
  return QString::fromStdString(velmora::TrContext(context, japanese, fills));
}

// A text written the same in every language, never translated: the 言語 / Language menu, which a player who cannot
// read the language in use must still find, and the names of fonts. The check over the windows' sources
// (po/CheckLiteralTexts.sh) lets these Japanese texts through; any other must go through UiTr.
constexpr const char* SameInEveryLanguage(const char* text) { return text; }

}  // namespace velmora::ui
