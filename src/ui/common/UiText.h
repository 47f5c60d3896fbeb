// The windows' texts in the language in use, as Qt strings.
#pragma once

#include <initializer_list>

#include <QString>

#include "core/language/Translation.h"

namespace velmora::ui {

// Tr for a window: UiTr("一時停止") is the text in the language in use. The build extracts its texts as it does
// Tr's.
inline QString UiTr(const char* japanese, std::initializer_list<velmora::Fill> fills = {}) {
  return QString::fromStdString(velmora::Tr(japanese, fills));
}

}  // namespace velmora::ui
