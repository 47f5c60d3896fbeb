// A number of the balance table as a text: written out in full and as short as reads back the same.
#pragma once

#include <string>

namespace velmora {

// 100000, -1, 1.5, 0.2: never 1e+09, never 0.20000000000000001.
std::string NumberText(double value);

}  // namespace velmora
