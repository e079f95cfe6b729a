#include <algorithm>
#include <array>
#include <cstdlib>

#include "ai/kernel/chain_score_bound.h"
#include "ai/builtin/simple_ai.h"
#include "ai/builtin/simple_ai_well.h"

using namespace bitwell;

namespace {
// 100 per chain step and k x the blobs erased by step k.
int chainPart(const ChainSummary& chain) {
  int value = 100 * chain.chainCount;
  for (int k = 1; k <= chain.chainCount; ++k) value += k * chain.erased[k - 1];
  return value;
}

// The residue of a chain's last well, colour by colour: each colour blob left in rows 1..12
// adds the size of its group. A chain ends on a pass that erases nothing, so no group of four is
// left. (It could also end after 20 steps, but those would erase 80 of the at most 82 blobs a
// trial board holds.)
ResidueByColor residueByColor(const Well& end) {
  ResidueByColor byColor{};
  for (int k = 0; k < 4; ++k) byColor[k] = sumOfSquaredSmallGroups(end.color[k]);
  return byColor;
}

int total(const ResidueByColor& byColor) { return byColor[0] + byColor[1] + byColor[2] + byColor[3]; }

// The residue of the parent's last well of the trial's chain with the placed blobs on top: only
// the colours of the placed blobs differ from the parent's.
ResidueByColor residueWithPlaced(const ChainRecord& record, const ResidueByColor& parentResidue,
                                 const std::array<Rider, 2>& placed) {
  const Well& last = record.well[record.wells - 1];
  std::array<WellBits, 4> added{};
  for (const Rider& rider : placed)
    added[rider.color - 1] |= cellBit(rider.column, record.riderRow(record.wells - 1, rider));
  ResidueByColor byColor = parentResidue;
  for (int k = 0; k < 4; ++k) {
    if (added[k] != 0) byColor[k] = sumOfSquaredSmallGroups(last.color[k] | added[k]);
  }
  return byColor;
}

// Two blobs raise a residue by at most 14 when neither joins a group of four: each makes a group
// of at most three, at most 3 x 3 - 1 - 1 more than the two single blobs it may join.
constexpr int MostResidueTwoBlobsAdd = 14;

// At most 3 per blob: a chain leaves no group of four.
int mostResidue(const Well& end) {
  return 3 * popcount((end.color[0] | end.color[1] | end.color[2] | end.color[3]) & GroupRows);
}

// The simple AI values a fired trial at its chain part and the residue of its last well.
struct SimpleValuing {
  using Value = SimpleTrialValue;
  static constexpr Rules ChainRules = Rules::Game;

  static int reused(const Value& above, const ChainRecord& chain, const std::array<Rider, 2>& placed,
                    int beat, Value* keep) {
    if (above.chainPart + total(above.residue) + MostResidueTwoBlobsAdd <= beat) return TrialCut;
    const ResidueByColor residue = residueWithPlaced(chain, above.residue, placed);
    if (keep) *keep = {above.chainPart, residue};
    return above.chainPart + total(residue);
  }

  static int played(const ChainSummary& chain, const Well& end, int beat, Value* keep) {
    if (chainPart(chain) + mostResidue(end) <= beat) return TrialCut;
    const ResidueByColor residue = residueByColor(end);
    if (keep) *keep = {chainPart(chain), residue};
    return chainPart(chain) + total(residue);
  }
};

// The most the chain value of one more blob of any colour can be, from counts of blobs alone:
// a chain of n steps erases four blobs or more in each, adding 100 and k for each blob of step k,
// and every other blob adds at most the last step's n, or 3 in the residue.
int mostSingleBlobValue(const Well& well) {
  const BlobCounts counts = countsWithOneMoreBlob(well);
  int most = 0;
  for (int n = 1; n <= counts.groupsOfFour; ++n)
    most = std::max(most, 100 * n + 2 * n * (n + 1) + (counts.blobs - 4 * n) * std::max(3, n));
  return most;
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

int evaluateSimpleWell(const Well& well, bool settled, const SimpleParent& parent, SimpleTrials* keep,
                       int floor) {
  const WellBits occupied = well.occupied();
  std::array<int, 7> heights{};
  for (int x = 1; x <= 6; ++x) heights[x] = stackHeight(occupied, x);
  // A kept board keeps its trials for the boards below it, reused ones included.
  const SimpleParent* reused = parent.trials ? &parent : nullptr;
  const int shape = valleyShape(heights);
  if (!keep && shape + mostSingleBlobValue(well) <= floor) return shape;
  const TrialSeeds seeds = settled ? TrialSeeds::TrialBlob : TrialSeeds::WholeWell;
  return shape + SingleBlobTrials<SimpleValuing>(well, heights, seeds, reused, keep, floor - shape).best();
}

int EvaluateSimple(Board& board) {
  return evaluateSimpleWell(wellFromBoard(board, 15), false, SimpleParent{}, nullptr, -1);
}
