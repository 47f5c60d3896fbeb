// What the window and start-up measurements hand back to the bench's report: one ratio to its floor per name.
#pragma once

#include <string>
#include <vector>

namespace velmora::bench {

struct NamedRatio {
  std::string Name;
  double Ratio = 0;
};

// Median and 95th percentile of a set of samples (nearest rank), 0 for none.
double MedianOf(std::vector<double> values);
double Percentile95Of(std::vector<double> values);

// The time from a key or click to the end of the paint it causes in each window, beside the same window
// repainting unchanged; prints one INPUT-TO-PAINT line each and returns their ratios. Only the inputs whose names
// hold only are timed; an empty only times them all.
std::vector<NamedRatio> MeasureInputToPaint(const std::string& only = {});

// The game's start until its first window has painted, and its peak memory then, beside an empty Qt Widgets
// program built the same way; prints the STARTUP and RSS lines and returns their ratios.
std::vector<NamedRatio> MeasureStartUp();

}  // namespace velmora::bench
