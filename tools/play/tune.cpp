/*
 * Runs the SPSA loop around a caller-supplied way of playing: the current values are mapped to the
 * unit scale, two probes are taken there and played in option units, and the paired totals become
 * one signed difference that drives the step. The stepped values go to the callback and then start
 * the next iteration.
 */
#include "play/tune.h"

namespace cli {

// Walks `plus` by index into `minus`, so both must hold the same games in the same order.
double probeDifference(const PairedTotals& totals, TuneBy by, int& plusWins, int& minusWins, int& ties) {
  plusWins = minusWins = ties = 0;
  long long plusSum = 0, minusSum = 0;
  for (std::size_t i = 0; i < totals.plus.size(); ++i) {
    plusWins += totals.plus[i] > totals.minus[i];
    minusWins += totals.plus[i] < totals.minus[i];
    ties += totals.plus[i] == totals.minus[i];
    plusSum += totals.plus[i];
    minusSum += totals.minus[i];
  }
  // Totals of 300 and 100 give 200 / 400 = 0.5; a sum of zero gives 0 instead of a division by
  // zero.
  if (by == TuneBy::Score)
    return plusSum + minusSum > 0 ? static_cast<double>(plusSum - minusSum) / static_cast<double>(plusSum + minusSum) : 0;
  // Ties stay in the divisor and pull the result towards 0: 6 wins, 3 losses and 1 tie give 3 / 10
  // = 0.3.
  const int games = plusWins + minusWins + ties;
  return games > 0 ? static_cast<double>(plusWins - minusWins) / games : 0;
}

bool runTune(const TunePlan& plan, int from, std::vector<double> values, const PlayProbes& play,
             const std::function<bool(const TuneIteration&)>& onIteration) {
  const std::size_t n = plan.params.size();
  // Divides by the width of the range, so max must differ from min. With 10 to 30, a value of 15
  // becomes 0.25.
  const auto toUnit = [&](const std::vector<double>& v) {
    std::vector<double> u(n);
    for (std::size_t i = 0; i < n; ++i) u[i] = (v[i] - plan.params[i].min) / (plan.params[i].max - plan.params[i].min);
    return u;
  };
  const auto toValues = [&](const std::vector<double>& u) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = plan.params[i].min + u[i] * (plan.params[i].max - plan.params[i].min);
    return v;
  };
  for (int k = from; k < plan.iterations; ++k) {
    const std::vector<double> u = toUnit(values);
    const SpsaProbes probes = spsaProbes(plan.seed, k, u, plan.gains);
    TuneIteration it;
    it.k = k;
    it.gamesSeed = probes.gamesSeed;
    it.values = values;
    it.plus = toValues(probes.plus);
    it.minus = toValues(probes.minus);
    const std::optional<PairedTotals> totals = play(it.gamesSeed, it.plus, it.minus);
    if (!totals) return false;
    for (std::size_t i = 0; i < totals->plus.size(); ++i) {
      it.plusScore += totals->plus[i];
      it.minusScore += totals->minus[i];
    }
    it.difference = probeDifference(*totals, plan.by, it.plusWins, it.minusWins, it.ties);
    it.next = toValues(spsaStep(u, probes, k, it.difference, plan.gains));
    // A stop also returns false, after the callback has seen the finished iteration; a failed play
    // returns before the callback is called.
    if (!onIteration(it)) return false;
    values = it.next;
  }
  return true;
}

}  // namespace cli
