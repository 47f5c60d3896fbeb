// Whether a text colour is the game's warning red: the red of an amount below zero or of a warning, in whatever
// shade the background it stands on needs.
#pragma once

#include <QColor>

namespace velmora::testing {

inline bool IsWarningRed(const QColor& colour) {
  // A light background takes a deeper red, a dark one a lighter red: either way red leads by far.
  return colour.red() >= 128 && colour.green() <= colour.red() / 2 && colour.blue() <= colour.red() / 2;
}

}  // namespace velmora::testing
