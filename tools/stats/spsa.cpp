/*
 * Draws a random direction for each parameter, probes both ways along it, and turns the measured
 * difference into a step. spsaStep needs the k and gains that made its probes, because it divides
 * by their distance.
 */
#include "stats/spsa.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace cli {

double SpsaGains::stepGain(int k) const { return a / std::pow(k + 1 + A, alpha); }
double SpsaGains::probeGain(int k) const { return c / std::pow(k + 1, gamma); }

namespace {
double unit(double x) { return std::clamp(x, 0.0, 1.0); }
}  // namespace

SpsaProbes spsaProbes(std::uint32_t seed, int k, const std::vector<double>& u, const SpsaGains& gains) {
  std::seed_seq seeds{seed, static_cast<std::uint32_t>(k)};
  std::mt19937 random(seeds);
  SpsaProbes p;
  // Drawn before the directions, so it does not depend on how many parameters there are.
  p.gamesSeed = static_cast<std::uint32_t>(random());
  const double ck = gains.probeGain(k);
  for (const double x : u) {
    const int d = (random() & 1) ? 1 : -1;
    p.delta.push_back(d);
    // Each side is clamped alone: x = 0.95 with ck = 0.1 and d = 1 probes 1 and 0.85.
    p.plus.push_back(unit(x + ck * d));
    p.minus.push_back(unit(x - ck * d));
  }
  return p;
}

std::vector<double> spsaStep(const std::vector<double>& u, const SpsaProbes& probes, int k, double difference,
                             const SpsaGains& gains) {
  // At k = 0 with the default gains this is 0.1 * difference / 0.2, so a difference of 0.2 moves
  // each parameter by 0.1 before clamping.
  const double scale = gains.stepGain(k) * difference / (2 * gains.probeGain(k));
  std::vector<double> next;
  for (std::size_t i = 0; i < u.size(); ++i) next.push_back(unit(u[i] + scale * probes.delta[i]));
  return next;
}

}  // namespace cli
