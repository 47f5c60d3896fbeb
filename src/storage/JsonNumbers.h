// Whole numbers read from the JSON files the game keeps (the history, the results): JSON has only doubles, so a
// value is taken only when it is a finite whole number inside the range the reader allows.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include <QJsonValue>

namespace velmora {

// A whole number from low to high, or nothing.
inline std::optional<std::int64_t> WholeNumber(const QJsonValue& value, std::int64_t low, std::int64_t high) {
  if (!value.isDouble()) return std::nullopt;
  const double d = value.toDouble();
  if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(low) || d > static_cast<double>(high))
    return std::nullopt;
  return static_cast<std::int64_t>(d);
}

}  // namespace velmora
