/*
 * Keeps running sums of the scores and compares the ratio they give with two bounds after each
 * game. A decision is not stored: add keeps counting after one, so stopping is up to the caller.
 */
#include "stats/sprt.h"

#include <cmath>

namespace cli {

// With alpha = beta = 0.05 the bounds are about -2.944 and 2.944.
double SprtSettings::lowerBound() const { return std::log(beta / (1 - alpha)); }
double SprtSettings::upperBound() const { return std::log((1 - beta) / alpha); }

SprtDecision Sprt::add(double score) {
  ++games_;
  sum_ += score;
  sumOfSquares_ += score * score;
  const double ratio = llr();
  if (ratio >= settings_.upperBound()) return SprtDecision::AcceptH1;
  if (ratio <= settings_.lowerBound()) return SprtDecision::AcceptH0;
  return SprtDecision::Continue;
}

double Sprt::llr() const {
  if (games_ == 0) return 0;
  const double n = games_;
  const double mean = sum_ / n;
  const double variance = sumOfSquares_ / n - mean * mean;
  // Below rounding noise the scores have all been alike.
  if (variance <= 1e-12) return 0;
  const SprtSettings& s = settings_;
  // Six wins and four losses at the default s0 and s1 give 10 * 0.05 * 0.15 / 0.48, about 0.156.
  return n * (s.s1 - s.s0) * (2 * mean - s.s0 - s.s1) / (2 * variance);
}

double gameScore(long long firstTotal, long long secondTotal) {
  return firstTotal > secondTotal ? 1.0 : firstTotal == secondTotal ? 0.5 : 0.0;
}

}  // namespace cli
