// The figures compare reports, on samples whose answers are worked out by hand.
#include "stats/stats.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using cli::Interval;

TEST(Stats, MeanIntervalAndPercentilesOfKnownSamples) {
  const std::vector<double> sample{2, 4, 4, 4, 5, 5, 7, 9};  // mean 5, sample variance 32/7
  EXPECT_DOUBLE_EQ(cli::mean(sample), 5);
  const Interval ci = cli::meanInterval95(sample);
  EXPECT_NEAR(ci.low, 3.2125, 1e-4);  // 5 -/+ t(7) 2.36462 * sqrt(32/7/8)
  EXPECT_NEAR(ci.high, 6.7875, 1e-4);

  const std::vector<double> ten{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};  // unsorted on purpose
  EXPECT_DOUBLE_EQ(cli::median(ten), 5.5);
  EXPECT_NEAR(cli::percentile(ten, 0.1), 1.9, 1e-12);
  EXPECT_NEAR(cli::percentile(ten, 0.9), 9.1, 1e-12);
  EXPECT_DOUBLE_EQ(cli::percentile(ten, 0), 1);
  EXPECT_DOUBLE_EQ(cli::percentile(ten, 1), 10);
  EXPECT_DOUBLE_EQ(cli::maximum(ten), 10);

  // No spread to estimate from one value, so nothing bounds its mean; nothing at all from none.
  for (const std::vector<double>& few : {std::vector<double>{7}, std::vector<double>{}}) {
    const Interval ci = cli::meanInterval95(few);
    EXPECT_EQ(ci.low, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ci.high, std::numeric_limits<double>::infinity());
  }
  EXPECT_EQ(cli::mean({}), 0);
  EXPECT_EQ(cli::median({}), 0);
}

TEST(Stats, StudentQuantileIsExactToThePrintedDigits) {
  // The intervals are printed to a hundredth of a point on scores of 10^5 and more, so the
  // quantile must hold about ten digits: three-decimal tables put them tens of points off.
  const struct {
    int df;
    double t;
  } table[] = {{1, 12.70620473617},    {2, 4.302652729749},    {3, 3.182446305284},
               {7, 2.364624251593},    {10, 2.228138851986},   {11, 2.200985160092},
               {20, 2.085963447266},   {30, 2.042272456301},   {120, 1.979930405082},
               {1000, 1.962339080826}, {1001, 1.962336705281}, {100000, 1.959987707535}};
  for (const auto& row : table) EXPECT_NEAR(cli::tQuantile975(row.df), row.t, 1e-11) << "df " << row.df;
}

TEST(Stats, PairedDifferenceCountsWinsAndTellsWhenZeroIsOutside) {
  // Differences -2, 5, 0, 5: mean 2, interval 2 -/+ t(3) 3.18245 * sqrt(38/3/4), which holds zero.
  const cli::PairedDifference close = cli::pairedDifference({10, 20, 30, 40}, {12, 15, 30, 35});
  EXPECT_EQ(close.games, 4);
  EXPECT_DOUBLE_EQ(close.mean, 2);
  EXPECT_NEAR(close.interval.low, -3.6632, 1e-4);
  EXPECT_NEAR(close.interval.high, 7.6632, 1e-4);
  EXPECT_EQ(close.aWins, 2);
  EXPECT_EQ(close.bWins, 1);
  EXPECT_EQ(close.ties, 1);
  EXPECT_FALSE(close.distinguishable());

  const cli::PairedDifference apart = cli::pairedDifference({0, 0, 0, 0}, {11, 12, 13, 14});
  EXPECT_DOUBLE_EQ(apart.mean, -12.5);
  EXPECT_NEAR(apart.interval.high, -10.446, 1e-3);
  EXPECT_EQ(apart.bWins, 4);
  EXPECT_TRUE(apart.distinguishable());

  // One game shows a difference but no spread: never called distinguishable.
  EXPECT_FALSE(cli::pairedDifference({100}, {0}).distinguishable());
}
}  // namespace
