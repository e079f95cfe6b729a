/*
 * Counts short times per microsecond and lists the longer ones. Every listed time exceeds every
 * counted one, so microsecondsAt can treat the counts followed by the list as one ascending
 * sequence.
 */
#include "stats/decision_times.h"

#include <algorithm>
#include <cmath>

namespace cli {

namespace {
constexpr std::int64_t HistogramMicroseconds = std::int64_t{DecisionTimes::HistogramMs} * 1000;
}  // namespace

void DecisionTimes::add(double ms) {
  const auto us = static_cast<std::int64_t>(std::llround(std::max(ms, 0.0) * 1000));
  if (us < HistogramMicroseconds) {
    if (static_cast<std::size_t>(us) >= perMicrosecond_.size()) perMicrosecond_.resize(us + 1);
    ++perMicrosecond_[us];
  } else {
    longer_.push_back(us);
  }
  max_ = count_ == 0 ? ms : std::max(max_, ms);
  ++count_;
}

std::int64_t DecisionTimes::microsecondsAt(std::uint64_t rank) const {
  for (std::size_t us = 0; us < perMicrosecond_.size(); ++us) {
    if (rank < perMicrosecond_[us]) return static_cast<std::int64_t>(us);
    // What remains of the rank after the counts indexes longer_: with counts {2, 1}, rank 3
    // becomes longer_[0].
    rank -= perMicrosecond_[us];
  }
  // Puts only this rank in its sorted place, reordering longer_ although the method is const.
  std::nth_element(longer_.begin(), longer_.begin() + static_cast<std::ptrdiff_t>(rank), longer_.end());
  return longer_[rank];
}

double DecisionTimes::medianMs() const {
  if (count_ == 0) return 0;
  // Four times give ranks 1 and 2, five give rank 2 twice.
  const std::int64_t low = microsecondsAt((count_ - 1) / 2), high = microsecondsAt(count_ / 2);
  return (low + high) / 2000.0;
}

std::size_t DecisionTimes::heldBytes() const {
  return perMicrosecond_.capacity() * sizeof(std::uint64_t) + longer_.capacity() * sizeof(std::int64_t);
}

}  // namespace cli
