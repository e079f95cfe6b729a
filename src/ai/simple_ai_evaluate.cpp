#include <algorithm>
#include <array>
#include <cstdlib>

#include "ai/simple_ai.h"
#include "ai/simple_ai_well.h"

using namespace bitwell;

namespace {
// 100 per chain step, k x the blobs erased by step k, then the size of its group for every
// colour blob left in rows 1..12 (so a group of s adds s x s).
int chainValue(Well& scratch, WellBits seeds) {
  const ChainSummary chain = playChain(scratch, seeds, Rules::Game);
  int value = 100 * chain.chainCount;
  for (int k = 1; k <= chain.chainCount; ++k) value += k * chain.erased[k - 1];
  return value + sumOfSquaredGroups(scratch);
}

// The best chain value a single blob of any colour on top of any column up to row 12 sets off.
int bestSingleBlobValue(const Well& well, const std::array<int, 7>& heights, bool settled) {
  int potential = 0;
  for (int x = 1; x <= 6; ++x) {
    if (heights[x] > 11) continue;
    const WellBits trial = cellBit(x, heights[x] + 1);
    const WellBits around = neighbours(trial) & GroupRows;
    for (int k = 0; k < 4; ++k) {
      if ((around & well.color[k]) == 0) continue;  // a lone blob is a group of one
      if (popcount(flood(trial, (well.color[k] | trial) & GroupRows)) < 4) continue;
      Well scratch = well;
      scratch.color[k] |= trial;
      potential = std::max(potential, chainValue(scratch, settled ? trial : AllCells));
    }
  }
  return potential;
}

// 500 for the valley with outer columns one above and middle columns one below the mean
// height, 50 less per row of difference, never below 0.
int valleyShape(const std::array<int, 7>& h) {
  const int a = (h[1] + h[2] + h[3] + h[4] + h[5] + h[6]) / 6;
  const int deviation = std::abs(h[1] - (a + 1)) + std::abs(h[2] - a) + std::abs(h[3] - (a - 1)) +
                        std::abs(h[4] - (a - 1)) + std::abs(h[5] - a) + std::abs(h[6] - (a + 1));
  return std::max(0, 500 - 50 * deviation);
}
}  // namespace

int evaluateSimpleWell(const Well& well, bool settled) {
  const WellBits occupied = well.occupied();
  std::array<int, 7> heights{};
  for (int x = 1; x <= 6; ++x) heights[x] = stackHeight(occupied, x);
  return valleyShape(heights) + bestSingleBlobValue(well, heights, settled);
}

int EvaluateSimple(Board& board) { return evaluateSimpleWell(wellFromBoard(board, 15), false); }
