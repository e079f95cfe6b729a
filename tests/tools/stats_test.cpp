// The figures compare reports, on samples whose answers are worked out by hand.
#include "stats/stats.h"

#include <gtest/gtest.h>

#include <cmath>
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
  EXPECT_DOUBLE_EQ(close.median, 2.5);  // of -2, 0, 5, 5
  EXPECT_DOUBLE_EQ(close.signP, 1);     // 2 wins to 1: 2 * (1 + 3) / 8, capped at 1
  EXPECT_FALSE(close.winsDistinguishable());

  const cli::PairedDifference apart = cli::pairedDifference({0, 0, 0, 0}, {11, 12, 13, 14});
  EXPECT_DOUBLE_EQ(apart.mean, -12.5);
  EXPECT_NEAR(apart.interval.high, -10.446, 1e-3);
  EXPECT_EQ(apart.bWins, 4);
  EXPECT_TRUE(apart.distinguishable());
  EXPECT_DOUBLE_EQ(apart.median, -12.5);
  EXPECT_DOUBLE_EQ(apart.signP, 0.125);  // 4 wins to 0: 2 * 1 / 16

  // One game shows a difference but no spread: never called distinguishable.
  EXPECT_FALSE(cli::pairedDifference({100}, {0}).distinguishable());
}
TEST(Stats, SignTestPValuesWorkedByHand) {
  const auto near = [](double p, double expected) { EXPECT_NEAR(p, expected, expected * 1e-12); };
  near(cli::signTestP(8, 2), 2.0 * (1 + 10 + 45) / 1024);  // 0.109375
  near(cli::signTestP(2, 8), 0.109375);                    // either AI's wins, the same test
  // 2 * (1 + 20 + 190 + 1140 + 4845 + 15504) / 2^20
  near(cli::signTestP(15, 5), 0.04138946533203125);
  near(cli::signTestP(6, 0), 2.0 / 64);  // the fewest games that can stand out at the 5 % level
  near(cli::signTestP(5, 0), 2.0 / 32);  // five straight wins cannot
  EXPECT_EQ(cli::signTestP(0, 0), 1);    // nothing to test
  EXPECT_EQ(cli::signTestP(5, 5), 1);    // twice a probability over a half, capped
  EXPECT_EQ(cli::signTestP(10, 11), 1);
}

TEST(Stats, SignTestLeavesOutTiesAndTheMedianIsOfTheDifferences) {
  // 8 wins, 2 losses and 5 ties: the test is the one on 8 to 2, not on 15 games.
  const std::vector<double> a{5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 3, 3, 3, 3, 3};
  const std::vector<double> b{1, 2, 3, 4, 1, 2, 3, 4, 9, 2, 3, 3, 3, 3, 3};
  const cli::PairedDifference d = cli::pairedDifference(a, b);
  EXPECT_EQ(d.aWins, 8);
  EXPECT_EQ(d.bWins, 2);
  EXPECT_EQ(d.ties, 5);
  EXPECT_NEAR(d.signP, 0.109375, 1e-15);
  // Differences 4 3 2 1 4 3 2 1 -8 -1 and five 0, sorted: the 8th of 15 is 1.
  EXPECT_DOUBLE_EQ(d.median, 1);
  EXPECT_DOUBLE_EQ(cli::pairedDifference({1, 2}, {0, 0}).median, 1.5);  // between the middle two
  EXPECT_EQ(cli::pairedDifference({}, {}).signP, 1);
}

TEST(Stats, SignTestOnMillionsOfGamesNeitherOverflowsNorStrays) {
  // For n = 2,000,000 the normal approximation with continuity correction, erfc(|z| / sqrt 2)
  // with z = (k + 1/2 - n/2) / sqrt(n/4), is within about 1/n in the middle and within a few
  // per mille in the far tail, where the binomial is a little thinner.
  const auto normal = [](long long k, long long n) {
    return std::erfc(std::fabs(k + 0.5 - n / 2.0) / std::sqrt(n / 4.0) / std::sqrt(2.0));
  };
  const double middle = cli::signTestP(1001000, 999000);  // z about -1.41
  EXPECT_NEAR(middle, normal(999000, 2000000), 1e-6);
  EXPECT_NEAR(middle, 0.15750684, 1e-7);
  const double tail = cli::signTestP(990000, 1010000);  // z about -14.1, p about 2e-45
  EXPECT_GT(tail, 0);
  EXPECT_NEAR(tail / normal(990000, 2000000), 1, 0.01);
  EXPECT_EQ(cli::signTestP(1000000, 1000000), 1);
  // Far past what a double holds: 0, not a NaN or an infinity.
  const double beyond = cli::signTestP(1100000, 900000);
  EXPECT_GE(beyond, 0);
  EXPECT_LT(beyond, 1e-300);
}
}  // namespace
