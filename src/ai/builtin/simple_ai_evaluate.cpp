#include <algorithm>
#include <array>
#include <cstdlib>

#include "ai/kernel/chain_score_bound.h"
#include "ai/builtin/simple_ai.h"
#include "ai/builtin/simple_ai_well.h"
#include "ai/kernel/trial_reuse.h"

using namespace bitwell;

namespace {
constexpr std::uint32_t AllTrials = (1u << 24) - 1;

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

// The best chain value a single blob of any colour on top of any column up to row 12 sets off.
// Without `keep`, a trial that cannot beat `floor` is not worked out to the end, so that a
// best value at or below `floor` may come back as any value at or below it.
int bestSingleBlobValue(const Well& well, const std::array<int, 7>& heights, bool settled,
                        const SimpleParent* parent, SimpleTrials* keep, int floor) {
  int potential = 0;
  if (keep) {
    keep->chainPart.fill(-1);
    keep->riderVerdicts.fill({});
    keep->firing = 0;
  }
  const PlacedOnTrials placedOn =
      parent ? trialsThePlacedBlobsChange(well, parent->placedCells, parent->placed, parent->trials->group)
             : PlacedOnTrials{};
  // Below a kept board a trial can fire only if it fired there or the placed blobs change it.
  std::uint32_t open = parent && !keep ? parent->trials->firing | placedOn.changed : AllTrials;
  for (; open != 0; open &= open - 1) {
    const int index = std::countr_zero(open);
    const int x = index / 4 + 1;
    const int k = index % 4;
    if (heights[x] > 11) continue;
    const WellBits trial = cellBit(x, heights[x] + 1);
    const bool onPlaced = parent && (placedOn.onPlaced >> index & 1) != 0;
    const bool sameGroup = parent && (placedOn.changed >> index & 1) == 0;
    if (sameGroup) {
      if (keep) keep->group[index] = parent->trials->group[index];
      if (parent->trials->chainPart[index] < 0) continue;
    } else if (keep) {
      keep->group[index] = groupWith(well, k, trial);
      if (!hasFourOrMore(keep->group[index])) continue;
    } else if (!joinsGroupOfFour(well, k, trial)) {
      continue;
    }
    const int beat = keep ? -1 : std::max(floor, potential);
    int value = 0;
    // The first well of the chain above in which the placed blobs join a group: 0 when the
    // chain above tells nothing.
    const int join = parent && !onPlaced && parent->trials->chainPart[index] >= 0
                         ? firstWellRidersJoin(parent->trials->chain[index], parent->placed,
                                               parent->trials->riderVerdicts[index])
                         : 0;
    if (join > 0 && join == parent->trials->chain[index].wells) {
      const int most =
          parent->trials->chainPart[index] + total(parent->trials->residue[index]) + MostResidueTwoBlobsAdd;
      if (most <= beat) continue;
      const ResidueByColor residue =
          residueWithPlaced(parent->trials->chain[index], parent->trials->residue[index], parent->placed);
      value = parent->trials->chainPart[index] + total(residue);
      if (keep) {
        keep->firing |= 1u << index;
        keep->chainPart[index] = parent->trials->chainPart[index];
        keep->residue[index] = residue;
        addRiders(parent->trials->chain[index], parent->placed, keep->chain[index]);
      }
    } else if (join > 0 && !keep) {
      Well end;
      const ChainSummary chain =
          playChainOnFrom(parent->trials->chain[index], join, parent->placed, Rules::Game, end);
      if (chainPart(chain) + mostResidue(end) <= beat) continue;
      value = chainPart(chain) + total(residueByColor(end));
    } else {
      Well scratch = well;
      scratch.color[k] |= trial;
      const ChainSummary chain =
          playChain(scratch, settled ? trial : AllCells, Rules::Game, keep ? &keep->chain[index] : nullptr);
      if (chainPart(chain) + mostResidue(scratch) <= beat) continue;
      const ResidueByColor residue = residueByColor(scratch);
      if (keep) {
        keep->firing |= 1u << index;
        keep->chainPart[index] = chainPart(chain);
        keep->residue[index] = residue;
      }
      value = chainPart(chain) + total(residue);
    }
    potential = std::max(potential, value);
  }
  return potential;
}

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
  return shape + bestSingleBlobValue(well, heights, settled, reused, keep, floor - shape);
}

int EvaluateSimple(Board& board) {
  return evaluateSimpleWell(wellFromBoard(board, 15), false, SimpleParent{}, nullptr, -1);
}
