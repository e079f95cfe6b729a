#include <algorithm>
#include <array>

#include "ai/search_ai_well.h"

using namespace bitwell;

namespace {
// Anything in row 13, or in rows 11..12 of columns 2..5, loses.
constexpr WellBits LostCells = rowsMask(13, 13) | areaMask(2, 5, 11, 12);

// The best chain score one more blob of any colour on top of any column could set off. The
// grid holds no group of four, so only the trial blob's group can start a chain.
int bestSingleBlobChain(const Well& well, const std::array<int, 7>& heights) {
  int potential = 0;
  for (int x = 1; x <= 6; ++x) {
    const int y = heights[x] + 1;
    if (y > 12) continue;  // a blob in row 13 never counts
    const WellBits trial = cellBit(x, y);
    const WellBits around = neighbours(trial) & GroupRows;
    for (int k = 0; k < 4; ++k) {
      if ((around & well.color[k]) == 0) continue;
      if (popcount(flood(trial, (well.color[k] | trial) & GroupRows)) < 4) continue;
      Well fired = well;
      fired.color[k] |= trial;
      potential = std::max(potential, playChain(fired, trial, Rules::Search).score);
    }
  }
  return potential;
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

std::optional<int> evaluateSearchWell(Well& well, WellBits seeds) {
  const int chainScore = playChain(well, seeds, Rules::Search).score;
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
  int potential = bestSingleBlobChain(well, heights);
  if (78 - filled < 20) potential /= 2;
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
  const std::optional<int> value = evaluateSearchWell(well, AllCells);
  writeSearchWell(well, grid);
  return value;
}
