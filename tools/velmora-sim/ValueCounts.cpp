// Whole numbers counted by value, and their spread.
#include "ValueCounts.h"

namespace velmora::sim {

void ValueCounts::Add(long long value) {
  ++counts_[value];
  ++added_;
}

// Walks the values in ascending order, adding up their counts, and returns the first value whose
// running total passes the place: for counts {2:1, 5:3}, place 2 gives 5.
long long ValueCounts::At(long long place) const {
  long long before = 0;
  for (const auto& [value, count] : counts_) {
    before += count;
    if (place < before) return value;
  }
  return counts_.rbegin()->first;
}

Spread ValueCounts::SpreadOf() const {
  if (added_ == 0) return {};
  const long long last = added_ - 1;
  // Quartile places come from the last place, rounded down: five values give places 1, 2 and 3.
  return {counts_.begin()->first, At(last / 4), At(last * 2 / 4), At(last * 3 / 4), counts_.rbegin()->first};
}

}  // namespace velmora::sim
