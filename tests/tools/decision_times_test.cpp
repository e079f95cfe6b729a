// selfplay's median decision time: exact at the microsecond it prints, from counts rather than
// every time, so that memory does not grow with the decisions of a run.
#include "stats/decision_times.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DecisionTimes, TheMedianIsExactAtTheMicrosecond) {
  constexpr double Long = cli::DecisionTimes::HistogramMs;  // the first time kept as it is
  const struct {
    const char* what;
    std::vector<double> ms;
    double median, max;
  } cases[] = {
      {"none", {}, 0, 0},
      {"one", {0.974}, 0.974, 0.974},
      {"odd count, unsorted", {5.0, 0.25, 1.5}, 1.5, 5.0},
      {"even count: the mean of the middle two", {0.25, 1.5, 5.0, 0.125}, 0.875, 5.0},
      {"rounded to the nearest microsecond", {0.0004, 0.0006, 0.0016}, 0.001, 0.0016},
      {"the middle among the long ones",
       {Long + 0.5, 1.0, Long + 2.0, Long + 0.25, 2.0},
       Long + 0.25,
       Long + 2.0},
      {"the middle two either side of the cut", {Long - 0.001, Long + 0.001}, Long, Long + 0.001},
      {"a decision of an hour", {3'600'000.0, 1.0, 2.0}, 2.0, 3'600'000.0},
  };
  for (const auto& c : cases) {
    cli::DecisionTimes times;
    for (const double ms : c.ms) times.add(ms);
    EXPECT_EQ(times.count(), c.ms.size()) << c.what;
    EXPECT_NEAR(times.medianMs(), c.median, 1e-9) << c.what;
    EXPECT_EQ(times.maxMs(), c.max) << c.what;
  }
}

TEST(DecisionTimes, MemoryDoesNotGrowWithShortDecisions) {
  cli::DecisionTimes times;
  // Every microsecond below the cut once, then ten times as many decisions spread over it.
  constexpr int Microseconds = cli::DecisionTimes::HistogramMs * 1000;
  for (int us = 0; us < Microseconds; ++us) times.add(us / 1000.0);
  const std::size_t full = times.heldBytes();
  for (int i = 0; i < 10 * Microseconds; ++i) times.add((i * 7919LL % Microseconds) / 1000.0);
  EXPECT_EQ(times.heldBytes(), full);
  EXPECT_LE(full, 2u * Microseconds * sizeof(std::uint64_t));
  EXPECT_EQ(times.count(), 11u * Microseconds);
  // 11 of each microsecond: the middle two are the two middle microseconds' counts.
  EXPECT_NEAR(times.medianMs(), (Microseconds / 2 - 1 + Microseconds / 2) / 2000.0, 1e-9);
}

}  // namespace
