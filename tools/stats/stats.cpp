#include "stats/stats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace cli {

double mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double rank = p * (values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(rank));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (rank - below) * (values[above] - values[below]);
}

double maximum(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

namespace {
// P(|T| <= t) for Student's t with `df` degrees of freedom, from the closed form that whole
// degrees of freedom have: a finite series in cos(theta), theta = atan(t / sqrt(df)).
double twoSidedProbability(double t, int df) {
  const double theta = std::atan(t / std::sqrt(static_cast<double>(df)));
  const double sine = std::sin(theta), cosine = std::cos(theta), c2 = cosine * cosine;
  double term = 1, sum = 1;
  if (df % 2 == 0) {
    for (int k = 1; k < df / 2; ++k) sum += term *= c2 * (2 * k - 1) / (2 * k);
    return sine * sum;
  }
  if (df == 1) return 2 * theta / std::numbers::pi;
  for (int k = 1; k < (df - 1) / 2; ++k) sum += term *= c2 * (2 * k) / (2 * k + 1);
  return 2 / std::numbers::pi * (theta + sine * cosine * sum);
}
}  // namespace

double tQuantile975(int df) {
  df = std::max(df, 1);
  // Past a thousand degrees of freedom the Cornish-Fisher expansion around the normal quantile
  // is within 1e-12 of the quantile, and the series would grow long.
  if (df > 1000) {
    const double z = 1.959963984540054, z3 = z * z * z, z5 = z3 * z * z, z7 = z5 * z * z;
    const double n = df;
    return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n) +
           (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * n * n * n);
  }
  // Bisection to the last bit: the quantile of df = 1 is 12.7, of every larger df less.
  double low = 0, high = 13;
  for (int step = 0; step < 100; ++step) {
    const double middle = (low + high) / 2;
    (twoSidedProbability(middle, df) < 0.95 ? low : high) = middle;
  }
  return (low + high) / 2;
}

Interval meanInterval95(const std::vector<double>& values) {
  const double m = mean(values);
  // One game shows no spread, so nothing bounds the mean: t has no degrees of freedom left.
  if (values.size() < 2)
    return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double squares = 0;
  for (double v : values) squares += (v - m) * (v - m);
  const double n = values.size();
  const double halfWidth = tQuantile975(static_cast<int>(n) - 1) * std::sqrt(squares / (n - 1) / n);
  return {m - halfWidth, m + halfWidth};
}

double signTestP(long long aWins, long long bWins) {
  const long long n = aWins + bWins, k = std::min(aWins, bWins);
  if (n <= 0) return 1;
  // P(X <= k) = C(n, k) / 2^n * sum over i <= k of C(n, i) / C(n, k). The ratios fall from 1 as
  // i goes down (k <= n / 2), each the one before times (i + 1) / (n - i), so the sum stops
  // once a term no longer changes it: some sqrt(n) terms at most in the slow case k near n / 2.
  double sum = 0, term = 1;
  for (long long i = k; i >= 0 && term > sum * 1e-17; --i) {
    sum += term;
    term *= static_cast<double>(i) / static_cast<double>(n - i + 1);
  }
  const double logTop =
      std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) - n * std::numbers::ln2;
  return std::min(1.0, 2 * std::exp(logTop + std::log(sum)));
}

PairedDifference pairedDifference(const std::vector<double>& a, const std::vector<double>& b) {
  PairedDifference d;
  std::vector<double> differences;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    differences.push_back(a[i] - b[i]);
    if (a[i] > b[i]) ++d.aWins;
    if (a[i] < b[i]) ++d.bWins;
    if (a[i] == b[i]) ++d.ties;
  }
  d.games = static_cast<int>(differences.size());
  d.mean = mean(differences);
  d.interval = meanInterval95(differences);
  d.median = median(differences);
  d.signP = signTestP(d.aWins, d.bWins);
  return d;
}

}  // namespace cli
