// The bound of a chain's score from counts of blobs: the closed form against every way of sharing
// the blobs out among the steps, and against the chains random wells really play.
#include "ai/kernel/chain_score_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ai/kernel/bit_well.h"
#include "board/chain.h"
#include "support/random_well.h"

using namespace bitwell;

namespace {
constexpr int MostBlobs = 6 * 15;
constexpr int MostSteps = MostBlobs / 4;

// The largest group and colour bonus of a step erasing `erased` blobs, over every way of making
// them into groups of four or more: sizes in rising order, at most four colours.
int bestStepBonus(int erased, int smallest = 4, int groups = 0, int bonus = 0) {
  int best = erased == 0 && groups > 0 ? bonus + colorBonus(std::min(groups, 4)) : 0;
  for (int size = smallest; size <= erased; ++size)
    best = std::max(best, bestStepBonus(erased - size, size, groups + 1, bonus + groupBonus(size)));
  return best;
}

// most[s][n][g]: the most steps s, s + 1, ... score (over ten) with n blobs and g steps at most,
// over every number of blobs each step erases.
std::vector<std::vector<std::vector<int>>> mostOverEverySharing() {
  std::vector<int> stepBonus(MostBlobs + 1);
  for (int e = 4; e <= MostBlobs; ++e) stepBonus[e] = bestStepBonus(e);
  std::vector most(MostSteps + 2, std::vector(MostBlobs + 1, std::vector(MostSteps + 1, 0)));
  for (int s = MostSteps; s >= 0; --s) {
    for (int n = 4; n <= MostBlobs; ++n) {
      for (int g = 1; g <= MostSteps; ++g) {
        for (int e = 4; e <= n; ++e)
          most[s][n][g] = std::max(most[s][n][g],
                                   e * std::max(1, chainBonus(s) + stepBonus[e]) + most[s + 1][n - e][g - 1]);
      }
    }
  }
  return most;
}
}  // namespace

TEST(ChainScoreBound, EqualsTheBestOfEverySharingOfTheBlobs) {
  const auto most = mostOverEverySharing();
  for (int blobs = 0; blobs <= MostBlobs; ++blobs) {
    for (int steps = 0; steps <= MostSteps; ++steps)
      ASSERT_EQ(mostChainScore(blobs, steps), 10 * most[0][blobs][steps])
          << blobs << " blobs, " << steps << " steps";
  }
}

TEST(ChainScoreBound, HoldsForTheChainsOfRandomWells) {
  std::mt19937 random(11);
  int longChains = 0;
  for (int n = 0; n < 3000; ++n) {
    const Well well = settledRandomWell(random, 13, Rules::Search);
    const int bound = mostSingleBlobChainScore(well);
    for (int x = 1; x <= 6; ++x) {
      const int y = highestRow(well.occupied(), x) + 1;
      if (y > 12) continue;
      for (int k = 0; k < 4; ++k) {
        Well trial = well;
        trial.color[k] |= cellBit(x, y);
        const ChainSummary chain = playChain(trial, cellBit(x, y), Rules::Search);
        ASSERT_LE(chain.score, bound) << "trial " << x << "," << k << " of well " << n;
        if (chain.chainCount >= 3) ++longChains;
      }
    }
  }
  EXPECT_GT(longChains, 0);
}
