#include <algorithm>
#include <array>
#include <bit>

#include "ai/kernel/chain_score_bound.h"
#include "ai/builtin/search_ai_well.h"

using namespace bitwell;

namespace {
// Anything in row 13, or in rows 11..12 of columns 2..5, loses.
constexpr WellBits LostCells = rowsMask(13, 13) | areaMask(2, 5, 11, 12);
// The wells positions' own chains leave are kept in the memo apart from the positions, under a
// depth no search reaches.
constexpr int ChainEndDepth = -1;

// The search AI values a fired trial at its chain score. The grid holds no group of four, so
// only the trial blob's group can start a chain.
struct SearchValuing {
  using Value = int;
  static constexpr Rules ChainRules = Rules::Search;

  static int reused(int above, const ChainRecord&, const std::array<Rider, 2>&, int, int* keep) {
    if (keep) *keep = above;
    return above;
  }

  static int played(const ChainSummary& chain, const Well&, int, int* keep) {
    if (keep) *keep = chain.score;
    return chain.score;
  }
};

// The best chain score one more blob of any colour on top of any column could set off.
int bestSingleBlobScore(const Well& well, const std::array<int, 7>& heights, const SearchParent* parent,
                        TrialChains* keep) {
  return SingleBlobTrials<SearchValuing>(well, heights, TrialSeeds::TrialBlob, parent, keep, NoFloor).best();
}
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
      if (!met.seen) met.value = bestSingleBlobScore(well, heights, nullptr, nullptr);
      potential = met.value;
    } else {
      potential = bestSingleBlobScore(well, heights, nullptr, nullptr);
    }
  } else {
    potential = bestSingleBlobScore(well, heights, reuse ? &parent : nullptr, keep);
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
