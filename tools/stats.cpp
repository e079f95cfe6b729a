/*
 * Summarises samples of doubles, down to a 95 % confidence interval that pairedDifference applies
 * to game-by-game differences. The interval is centred on the mean, with a width from the sample
 * variance and tQuantile975. Functions that sort take their sample by value, so the caller's order
 * survives.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cli {

double mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Ranks run from 0 to size - 1 and a fractional one blends its neighbours: {10, 20, 30, 40} at p
  // = 0.5 has rank 1.5, giving 20 + 0.5 * 10 = 25.
  const double rank = p * (values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(rank));
  // At p = 1 `below` is already the last index, so `above` is held there.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (rank - below) * (values[above] - values[below]);
}

double maximum(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double tQuantile975(int df) {
  // Exact to three decimals where the tail is far from normal; beyond, the Cornish-Fisher
  // expansion around the normal quantile is closer than that.
  static constexpr double Small[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228};
  // Entry i is for df = i + 1; a df below 1 reads the first entry.
  if (df <= 10) return Small[std::max(df, 1) - 1];
  const double z = 1.959963984540054, z3 = z * z * z, z5 = z3 * z * z, z7 = z5 * z * z;
  const double n = df;
  return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n) +
         (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * n * n * n);
}

Interval meanInterval95(const std::vector<double>& values) {
  const double m = mean(values);
  if (values.size() < 2) return {m, m};
  double squares = 0;
  for (double v : values) squares += (v - m) * (v - m);
  const double n = values.size();
  // The variance divided by n is the squared standard error: {1, 3} has squares = 2, so the root
  // is 1 and the half width 12.706.
  const double halfWidth = tQuantile975(static_cast<int>(n) - 1) * std::sqrt(squares / (n - 1) / n);
  return {m - halfWidth, m + halfWidth};
}

PairedDifference pairedDifference(const std::vector<double>& a, const std::vector<double>& b) {
  PairedDifference d;
  std::vector<double> differences;
  // Pairing stops at the end of the shorter vector.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    differences.push_back(a[i] - b[i]);
    if (a[i] > b[i]) ++d.aWins;
    if (a[i] < b[i]) ++d.bWins;
    if (a[i] == b[i]) ++d.ties;
  }
  d.games = static_cast<int>(differences.size());
  d.mean = mean(differences);
  d.interval = meanInterval95(differences);
  return d;
}

}  // namespace cli
