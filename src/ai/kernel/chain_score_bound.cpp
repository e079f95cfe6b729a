#include "ai/kernel/chain_score_bound.h"

#include <algorithm>
#include <array>

#include "board/chain.h"

namespace bitwell {
namespace {
constexpr int MostBlobs = 6 * 15;  // rows 1..15
constexpr int MostGroups = MostBlobs / 4;

// The largest group and colour bonus of one step that erases `erased` blobs, by `erased`: its
// groups hold four blobs or more each, in at most four colours.
std::array<int, MostBlobs + 1> mostStepBonuses() {
  // sums[n][g]: the most the group bonuses of g groups holding n blobs add up to.
  constexpr int None = -1;
  std::array<std::array<int, MostGroups + 1>, MostBlobs + 1> sums{};
  for (auto& row : sums) row.fill(None);
  sums[0][0] = 0;
  for (int n = 4; n <= MostBlobs; ++n) {
    for (int g = 1; g <= n / 4; ++g) {
      for (int size = 4; size <= n; ++size) {
        if (sums[n - size][g - 1] != None)
          sums[n][g] = std::max(sums[n][g], sums[n - size][g - 1] + groupBonus(size));
      }
    }
  }
  std::array<int, MostBlobs + 1> most{};
  for (int erased = 4; erased <= MostBlobs; ++erased) {
    for (int g = 1; g <= erased / 4; ++g)
      most[erased] = std::max(most[erased], sums[erased][g] + colorBonus(std::min(g, 4)));
  }
  return most;
}

// The best of k steps is four blobs in each step but the last, which erases the rest: a later
// step's chain bonus is higher, and one step's group bonuses grow with its blobs. (The tests
// check this against every way of sharing the blobs out.)
using MostScores = std::array<std::array<int, MostGroups + 1>, MostBlobs + 1>;

MostScores mostScores() {
  const std::array<int, MostBlobs + 1> stepBonus = mostStepBonuses();
  MostScores most{};
  for (int blobs = 4; blobs <= MostBlobs; ++blobs) {
    int earlier = 0;  // the steps before the last, four blobs each
    int best = 0;
    for (int steps = 1; steps <= blobs / 4; ++steps) {
      const int last = blobs - 4 * (steps - 1);
      best = std::max(best, earlier + last * std::max(1, chainBonus(steps - 1) + stepBonus[last]));
      most[blobs][steps] = best;
      earlier += 4 * std::max(1, chainBonus(steps - 1) + stepBonus[4]);
    }
    for (int steps = blobs / 4 + 1; steps <= MostGroups; ++steps) most[blobs][steps] = best;
  }
  return most;
}
}  // namespace

int mostChainScore(int blobs, int groupsOfFour) {
  static const MostScores most = mostScores();
  return 10 * most[std::min(blobs, MostBlobs)][std::min(groupsOfFour, MostGroups)];
}

int mostSingleBlobChainScore(const Well& well) {
  const BlobCounts counts = countsWithOneMoreBlob(well);
  return mostChainScore(counts.blobs, counts.groupsOfFour);
}

}  // namespace bitwell
