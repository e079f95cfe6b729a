#pragma once
// Simultaneous perturbation stochastic approximation: every parameter moves at once, from the
// results of two settings probed either side of the current one. Parameters live here in
// [0, 1], each its own range scaled, so that the gains read alike for any option.
//   probes:  u +/- c_k * delta, delta_i = +/-1, c_k = c / (k + 1)^gamma
//   step:    u_i += a_k * d / (2 c_k) * delta_i,   a_k = a / (k + 1 + A)^alpha
// where d in [-1, 1] is how much better the + probe did than the - probe. Probes and steps
// are clamped to [0, 1].
#include <cstdint>
#include <vector>

namespace cli {

struct SpsaGains {
  double a = 0.1;
  double c = 0.1;
  double A = 0;
  double alpha = 0.602;
  double gamma = 0.101;
  double stepGain(int k) const;
  double probeGain(int k) const;
};

struct SpsaProbes {
  std::uint32_t gamesSeed = 0;  // the seed of the games this iteration plays
  std::vector<int> delta;       // +1 or -1 per parameter
  std::vector<double> plus, minus;
};

// Iteration k's probes around `u`: its games' seed and directions come from a generator
// seeded with (seed, k) alone, so a resumed run draws what an unbroken one drew.
SpsaProbes spsaProbes(std::uint32_t seed, int k, const std::vector<double>& u, const SpsaGains& gains);

// The point after iteration k, whose + probe did `difference` better than its - probe.
std::vector<double> spsaStep(const std::vector<double>& u, const SpsaProbes& probes, int k, double difference,
                             const SpsaGains& gains);

}  // namespace cli
