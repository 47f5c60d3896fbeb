// A number of the balance table as a text.
#include "core/state/NumberText.h"

#include <array>
#include <charconv>
#include <limits>

namespace velmora {

std::string NumberText(double value) {
  // Fixed notation, the shortest that reads back the same; the largest double has 309 digits before the point.
  std::array<char, std::numeric_limits<double>::max_exponent10 + std::numeric_limits<double>::max_digits10 +
                       std::numeric_limits<double>::digits10>
      text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return {text.data(), written.ptr};
}

}  // namespace velmora
