// Whole numbers counted by value, and their spread: what a summary of many games keeps of a number of each game
// instead of the numbers themselves.
#pragma once

#include <map>

namespace velmora::sim {

// The least, the quartiles and the most of some whole numbers; a quartile is the value at that fraction of the
// sorted list, counted down to a whole place (the median of 1, 2, 3, 4 is 2).
struct Spread {
  long long Least = 0;
  long long FirstQuartile = 0;
  long long Median = 0;
  long long ThirdQuartile = 0;
  long long Most = 0;

  friend bool operator==(const Spread&, const Spread&) = default;
};

// Holds one count for each different value: as many values as the numbers can take (a year, a floor count),
// however many were added.
class ValueCounts {
 public:
  void Add(long long value);
  // All zero when nothing was added.
  Spread SpreadOf() const;

 private:
  // The value at this place (from 0) of the sorted list of every value added.
  long long At(long long place) const;

  std::map<long long, long long> counts_;
  long long added_ = 0;
};

}  // namespace velmora::sim
