#include <algorithm>
#include <array>
#include <bit>

#include "ai/kernel/chain_score_bound.h"
#include "ai/builtin/search_ai_well.h"
#include "ai/kernel/trial_reuse.h"

using namespace bitwell;

namespace {
// Anything in row 13, or in rows 11..12 of columns 2..5, loses.
constexpr WellBits LostCells = rowsMask(13, 13) | areaMask(2, 5, 11, 12);
// The wells positions' own chains leave are kept in the memo apart from the positions, under a
// depth no search reaches.
constexpr int ChainEndDepth = -1;

// The best chain score one more blob of any colour on top of any column could set off. The
// grid holds no group of four, so only the trial blob's group can start a chain.
class SingleBlobTrials {
 public:
  SingleBlobTrials(const Well& well, const std::array<int, 7>& heights, const SearchParent* parent,
                   TrialChains* keep)
      : well_(well), heights_(heights), parent_(parent), keep_(keep) {
    if (keep) {
      keep->score.fill(-1);
      keep->riderVerdicts.fill({});
    }
    if (parent)
      placedOn_ =
          trialsThePlacedBlobsChange(well, parent->placedCells, parent->placed, parent->trials->group);
  }

  int best() {
    if (!parent_ || keep_) {
      for (int index = 0; index < 24; ++index) tryTrial(index);
    } else {
      // Below a kept position a trial can fire only if it fired there or the placed blobs change it.
      std::uint32_t open = parent_->trials->firing | placedOn_.changed;
      for (; open != 0; open &= open - 1) tryTrial(std::countr_zero(open));
    }
    if (keep_) {
      keep_->firing = 0;
      for (int index = 0; index < 24; ++index) {
        if (keep_->score[index] >= 0) keep_->firing |= 1u << index;
      }
    }
    return potential_;
  }

 private:
  // The trial of column x = index / 4 + 1 and colour index k = index % 4. Inlined into both
  // loops: as a call it costs more than the loop it saves.
  [[gnu::always_inline]] void tryTrial(int index) {
    const int x = index / 4 + 1;
    const int k = index % 4;
    const int y = heights_[x] + 1;
    if (y > 12) return;  // a blob in row 13 never counts
    const WellBits trial = cellBit(x, y);
    const SearchParent* parent = parent_;
    TrialChains* keep = keep_;
    const bool onPlaced = parent && (placedOn_.onPlaced >> index & 1) != 0;
    const bool sameGroup = parent && (placedOn_.changed >> index & 1) == 0;
    if (sameGroup) {
      if (keep) keep->group[index] = parent->trials->group[index];
      if (parent->trials->score[index] < 0) return;
    } else if (keep) {
      keep->group[index] = groupWith(well_, k, trial);
      if (!hasFourOrMore(keep->group[index])) return;
    } else if (!joinsGroupOfFour(well_, k, trial)) {
      return;
    }
    int score = 0;
    // The first well of the chain above in which the placed blobs join a group: 0 when the
    // chain above tells nothing.
    const int join = parent && !onPlaced && parent->trials->score[index] >= 0
                         ? firstWellRidersJoin(parent->trials->chain[index], parent->placed,
                                               parent->trials->riderVerdicts[index])
                         : 0;
    if (join > 0 && join == parent->trials->chain[index].wells) {
      score = parent->trials->score[index];
      if (keep) {
        keep->score[index] = score;
        addRiders(parent->trials->chain[index], parent->placed, keep->chain[index]);
      }
    } else if (join > 0 && !keep) {
      Well end;
      score = playChainOnFrom(parent->trials->chain[index], join, parent->placed, Rules::Search, end).score;
    } else {
      Well fired = well_;
      fired.color[k] |= trial;
      score = playChain(fired, trial, Rules::Search, keep ? &keep->chain[index] : nullptr).score;
      if (keep) keep->score[index] = score;
    }
    potential_ = std::max(potential_, score);
  }

  const Well& well_;
  const std::array<int, 7>& heights_;
  const SearchParent* parent_;
  TrialChains* keep_;
  PlacedOnTrials placedOn_;
  int potential_ = 0;
};
}  // namespace

Well searchWellFromGrid(const SearchGrid& grid) {
  Well well;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) setCell(well, x, y, grid.at(x, y));
  }
  return well;
}

void writeSearchWell(const Well& well, SearchGrid& grid) {
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) grid.at(x, y) = static_cast<std::int8_t>(cellAt(well, x, y));
  }
}

std::optional<int> evaluateSearchWell(Well& well, WellBits seeds, const SearchParent& parent,
                                      TrialChains* keep, int floor, WellMemo* chainEnds) {
  const ChainSummary chain =
      seeds == AllCells || seedsMayFire(well, seeds) ? playChain(well, seeds, Rules::Search) : ChainSummary{};
  const int chainScore = chain.score;
  const WellBits occupied = well.occupied();
  if (occupied & LostCells) return std::nullopt;
  std::array<int, 7> heights{};
  int filled = 0;
  for (int x = 1; x <= 6; ++x) {
    heights[x] = highestRow(occupied, x);
    filled += heights[x];
  }
  const auto [lowest, highest] = std::minmax_element(heights.begin() + 1, heights.end());
  const int shape = 10 - (*highest - *lowest);
  // A chain of its own moves more than the placed blobs: the parent's trials tell nothing then.
  // A kept position keeps its trials for the positions below it, reused ones included.
  const bool reuse = parent.trials && chain.chainCount == 0;
  const bool halved = 78 - filled < 20;
  int potential = 0;
  if (!keep && chain.chainCount > 0) {
    // After a chain of its own the well holds fewer blobs, whose count often shows that no trial
    // can matter; on a quiet position it seldom does, and counting costs more than it saves.
    // The least potential that changes the value or lifts it to `floor`:
    const int needed = chainScore + shape >= floor ? chainScore + 1 : floor - shape;
    if (mostSingleBlobChainScore(well) < (halved ? 2 * needed : needed)) return chainScore + shape;
    if (chainEnds) {
      WellMemo::Entry& met = chainEnds->find(well, ChainEndDepth);
      if (!met.seen) met.value = SingleBlobTrials(well, heights, nullptr, nullptr).best();
      potential = met.value;
    } else {
      potential = SingleBlobTrials(well, heights, nullptr, nullptr).best();
    }
  } else {
    potential = SingleBlobTrials(well, heights, reuse ? &parent : nullptr, keep).best();
  }
  if (halved) potential /= 2;
  return std::max(potential, chainScore) + shape;
}

int SearchSimulate(SearchGrid& grid) {
  Well well = searchWellFromGrid(grid);
  const int score = playChain(well, AllCells, Rules::Search).score;
  writeSearchWell(well, grid);
  return score;
}

std::optional<int> SearchEvaluate(SearchGrid& grid) {
  Well well = searchWellFromGrid(grid);
  const std::optional<int> value = evaluateSearchWell(well, AllCells, SearchParent{}, nullptr, NoFloor);
  writeSearchWell(well, grid);
  return value;
}
