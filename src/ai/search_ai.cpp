/*
 * Searches three pairs deep for the first placement whose path reaches the best-valued position.
 * searchWell tries the drops of a pair, values the grid left after the chain, reports it to a sink
 * with the first move of the path, and descends from that grid. AiSearch passes a sink that keeps
 * the five best and plays the top one; SearchNode passes one that appends every candidate to a
 * list.
 */
#include "ai/search_ai.h"

#include <algorithm>

#include "ai/ais.h"
#include "ai/search_ai_well.h"
#include "board/console.h"

using namespace bitwell;

namespace {
// Entries 0..5 are Up, 6..10 Right, 11..16 Down and 17..21 Left. Offsets count from the column's
// highest blob: with height 4 in column 3, entry 2 puts the axis in row 5 and the child in row 6.
constexpr std::array<SearchDrop, 22> makeSearchDrops() {
  std::array<SearchDrop, 22> drops{};
  int i = 0;
  for (int c = 1; c <= 6; ++c) drops[i++] = {c, 1, c, 2, {c, Up}};
  for (int c = 1; c <= 5; ++c) drops[i++] = {c, 1, c + 1, 1, {c, Right}};
  for (int c = 1; c <= 6; ++c) drops[i++] = {c, 2, c, 1, {c, Down}};
  for (int c = 2; c <= 6; ++c) drops[i++] = {c, 1, c - 1, 1, {c, Left}};
  return drops;
}

// The search of SearchNode on a packed grid; `settled` says the grid holds no group of four,
// so that only the two placed blobs can start a chain.
template <class Sink>
void searchWell(const Well& grid, const SearchPairs& pairs, int depth, int maxDepth, Move firstMove,
                bool settled, Sink& sink) {
  const CellCode a = pairs[depth].axis;
  const CellCode c = pairs[depth].child;
  // For equal colours the second half repeats the first: entry 17 (axis column 2, child 1) fills
  // the same cells as entry 6 (axis column 1, child 2).
  const int entries = a == c ? 11 : 22;
  const WellBits occupied = grid.occupied();
  std::array<int, 7> heights{};
  for (int x = 1; x <= 6; ++x) heights[x] = highestRow(occupied, x);
  for (int i = 0; i < entries; ++i) {
    const SearchDrop& drop = SearchDrops[i];
    const int ya = heights[drop.axisColumn] + drop.axisOffset;
    const int yc = heights[drop.childColumn] + drop.childOffset;
    // On height 12 a standing pair would reach row 14 and is skipped, while a lying blob in row 13
    // is tried.
    if (ya > 13 || yc > 13) continue;
    Well next = grid;
    setCell(next, drop.axisColumn, ya, a);
    setCell(next, drop.childColumn, yc, c);
    const Move pathStart = depth == 0 ? drop.move : firstMove;
    const WellBits seeds = settled ? cellBit(drop.axisColumn, ya) | cellBit(drop.childColumn, yc) : AllCells;
    // Plays the chain on next itself, so the search below starts from the settled result. No value
    // means a lost grid, and nothing below it is searched.
    const std::optional<int> value = evaluateSearchWell(next, seeds);
    if (!value) continue;
    // Reported before its descendants, which therefore rank above it in BestFive on equal value.
    sink(SearchCandidate{*value, pathStart.x, pathStart.r});
    if (depth < maxDepth) searchWell(next, pairs, depth + 1, maxDepth, pathStart, true, sink);
  }
}

// The last five of the candidate list once it is sorted stably by value: a candidate met later
// ranks above an earlier one of equal value, so it enters whenever it is not below the fifth.
class BestFive {
 public:
  void operator()(const SearchCandidate& candidate) {
    if (size_ == 5) {
      if (candidate.value < best_[0].value) return;
      std::copy(best_.begin() + 1, best_.end(), best_.begin());
      --size_;
    }
    int i = size_;
    // The strict comparison stops the shift at equal values: 3 into 3, 3, 5, 8 lands just below
    // the 5.
    while (i > 0 && best_[i - 1].value > candidate.value) {
      best_[i] = best_[i - 1];
      --i;
    }
    best_[i] = candidate;
    ++size_;
  }
  const SearchCandidate* begin() const { return best_.data(); }
  const SearchCandidate* end() const { return best_.data() + size_; }
  bool empty() const { return size_ == 0; }
  const SearchCandidate& last() const { return best_[size_ - 1]; }

 private:
  std::array<SearchCandidate, 5> best_{};
  int size_ = 0;
};
}  // namespace

const std::array<SearchDrop, 22> SearchDrops = makeSearchDrops();

void SearchNode(const SearchGrid& grid, const SearchPairs& pairs, int depth, int maxDepth, Move firstMove,
                std::vector<SearchCandidate>& candidates) {
  auto append = [&candidates](const SearchCandidate& candidate) { candidates.push_back(candidate); };
  searchWell(searchWellFromGrid(grid), pairs, depth, maxDepth, firstMove, false, append);
}

Move AiSearch(Board board, NextSequence next) {
  // Stays (0,0) when every first placement is too high or loses.
  Move result{0, 0};
  const SearchGrid grid = searchGridFromBoard(board);
  const SearchPairs pairs = searchPairsFromSequence(next);
  SearchPrint(grid);
  for (const SearchPair& pair : pairs) consolePrintf("[%d,%d]\n", pair.axis, pair.child);
  BestFive best;
  searchWell(searchWellFromGrid(grid), pairs, 0, 2, NoMove, false, best);
  for (const SearchCandidate& candidate : best)
    consolePrintf("%d,%d,%d\n", candidate.value, candidate.x, candidate.r);
  if (!best.empty()) result = {best.last().x, best.last().r};
  return result;
}
