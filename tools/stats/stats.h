#pragma once
// The figures a comparison of AIs reports: location and spread of a sample, a 95 % confidence
// interval of its mean (Student's t), and the paired difference of two AIs on the same games
// with a sign test on the games each won.
#include <vector>

namespace cli {

struct Interval {
  double low = 0;
  double high = 0;
  bool contains(double x) const { return low <= x && x <= high; }
};

double mean(const std::vector<double>& values);
double median(std::vector<double> values);
// The p-th quantile (0 <= p <= 1), interpolated linearly between the order statistics;
// 0 for an empty sample.
double percentile(std::vector<double> values, double p);
double maximum(const std::vector<double>& values);

// The 0.975 quantile of Student's t distribution with `df` degrees of freedom (df >= 1), to
// about 1e-12: the intervals are printed to a hundredth of a point on scores of 10^5 and more.
double tQuantile975(int df);

// The 95 % confidence interval of the mean (Student's t, the sample standard deviation); fewer
// than two values leave it unbounded, -inf to inf, rather than a width of zero that would
// read as certainty.
Interval meanInterval95(const std::vector<double>& values);

// The exact two-sided sign test of `aWins` against `bWins` (ties already left out): with
// n = aWins + bWins and X ~ Bin(n, 1/2), min(1, 2 * P(X <= min(aWins, bWins))); 1 for n = 0.
// The largest term, C(n, k) / 2^n, comes from log-gamma and the rest as ratios to it, so it
// neither overflows nor runs long for n in the millions (a p below about 1e-308 reads 0).
double signTestP(long long aWins, long long bWins);

struct PairedDifference {
  int games = 0;
  double mean = 0;  // of a - b, game by game
  Interval interval;
  double median = 0;  // of a - b, game by game, as median() takes it
  int aWins = 0;      // games where a scored more
  int bWins = 0;
  int ties = 0;
  double signP = 1;  // signTestP(aWins, bWins)
  // The interval leaves out zero, and there are at least two games to tell from.
  bool distinguishable() const { return games >= 2 && !interval.contains(0); }
  // The sign test tells the wins apart at the 5 % level: the AI that won more games wins more.
  bool winsDistinguishable() const { return signP < 0.05; }
};

// a[i] and b[i] come from the same game.
PairedDifference pairedDifference(const std::vector<double>& a, const std::vector<double>& b);

}  // namespace cli
