#pragma once
// The decision times of a whole selfplay run, for its median and maximum. The summary prints
// them to the microsecond, so the median is taken over the times rounded to the microsecond,
// which it gives exactly, without keeping every time: a count per microsecond up to
// HistogramMs, and each longer time as it is. Memory stays a few hundred kilobytes however
// many decisions there are (the longer ones cost one number per 0.1 s of playing at least).
#include <cstdint>
#include <vector>

namespace cli {

class DecisionTimes {
 public:
  static constexpr int HistogramMs = 100;

  void add(double ms);
  std::uint64_t count() const { return count_; }
  // The median of the times rounded to the microsecond (the mean of the middle two for an
  // even count), in ms; 0 when there are none.
  double medianMs() const;
  double maxMs() const { return max_; }  // exactly as measured
  // The memory the times take: it does not grow with decisions shorter than HistogramMs.
  std::size_t heldBytes() const;

 private:
  std::int64_t microsecondsAt(std::uint64_t rank) const;  // rank from 0, in ascending order

  std::vector<std::uint64_t> perMicrosecond_;  // grows to the longest time below the cap
  mutable std::vector<std::int64_t> longer_;   // microseconds; sorted when the median is asked
  std::uint64_t count_ = 0;
  double max_ = 0;
};

}  // namespace cli
