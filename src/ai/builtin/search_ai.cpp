#include "ai/builtin/search_ai.h"

#include <algorithm>
#include <limits>

#include "ai/builtin/ais.h"
#include "ai/builtin/placement_walk.h"
#include "ai/builtin/search_ai_well.h"
#include "ai/kernel/well_memo.h"
#include "sys/console.h"

using namespace bitwell;

namespace {
constexpr std::array<SearchDrop, 22> makeSearchDrops() {
  std::array<SearchDrop, 22> drops{};
  int i = 0;
  for (int c = 1; c <= 6; ++c) drops[i++] = {c, 1, c, 2, {c, Up}};
  for (int c = 1; c <= 5; ++c) drops[i++] = {c, 1, c + 1, 1, {c, Right}};
  for (int c = 1; c <= 6; ++c) drops[i++] = {c, 2, c, 1, {c, Down}};
  for (int c = 2; c <= 6; ++c) drops[i++] = {c, 1, c - 1, 1, {c, Left}};
  return drops;
}

// The trials of the position being searched below, one per depth.
struct SearchContext {
  const SearchPairs& pairs;
  int maxDepth;
  std::vector<TrialChains> kept;
  WellMemo& met;  // the values of the positions of the last pair
};

constexpr int LostValue = std::numeric_limits<int>::min();

int entryCount(const SearchPairs& pairs, int depth) {
  return pairs[depth].axis == pairs[depth].child ? 11 : 22;
}

std::array<int, 7> heightsOf(const Well& grid) {
  const WellBits occupied = grid.occupied();
  std::array<int, 7> heights{};
  for (int x = 1; x <= 6; ++x) heights[x] = highestRow(occupied, x);
  return heights;
}

template <class Sink>
void searchWell(const Well& grid, int depth, Move firstMove, bool settled, const TrialChains* gridTrials,
                SearchContext& context, Sink& sink);

// Entry i of the drop list on `grid` at `depth`, and the search below it. `settled` says the
// grid holds no group of four, so that only the two placed blobs can start a chain;
// `gridTrials` are the grid's own trials when they were kept.
template <class Sink>
void searchDrop(const Well& grid, const std::array<int, 7>& heights, int depth, int i, Move firstMove,
                bool settled, const TrialChains* gridTrials, SearchContext& context, Sink& sink) {
  const CellCode a = context.pairs[depth].axis;
  const CellCode c = context.pairs[depth].child;
  const SearchDrop& drop = SearchDrops[i];
  const int ya = heights[drop.axisColumn] + drop.axisOffset;
  const int yc = heights[drop.childColumn] + drop.childOffset;
  if (ya > 13 || yc > 13) return;
  // Both cells stand above their columns' blobs.
  Well next = grid;
  setEmptyCell(next, cellBit(drop.axisColumn, ya), a);
  setEmptyCell(next, cellBit(drop.childColumn, yc), c);
  const Move pathStart = depth == 0 ? drop.move : firstMove;
  const WellBits seeds = settled ? cellBit(drop.axisColumn, ya) | cellBit(drop.childColumn, yc) : AllCells;
  const SearchParent parent{gridTrials, placedBlobs(drop.move, a, c),
                            cellBit(drop.axisColumn, ya) | cellBit(drop.childColumn, yc)};
  if (depth >= context.maxDepth) {
    // A position of the last pair reached again by another path values the same; it is still
    // a candidate of its own, with the first placement of this path.
    WellMemo::Entry& met = context.met.find(next, depth);
    if (!met.seen)
      met.value =
          evaluateSearchWell(next, seeds, parent, nullptr, sink.floor(), &context.met).value_or(LostValue);
    if (met.value != LostValue) sink(SearchCandidate{met.value, pathStart.x, pathStart.r});
    return;
  }
  TrialChains* keep = &context.kept[depth];
  const std::optional<int> value = evaluateSearchWell(next, seeds, parent, keep, NoFloor);
  if (!value) return;
  sink(SearchCandidate{*value, pathStart.x, pathStart.r});
  searchWell(next, depth + 1, pathStart, true, keep, context, sink);
}

// The search of SearchNode on a packed grid.
template <class Sink>
void searchWell(const Well& grid, int depth, Move firstMove, bool settled, const TrialChains* gridTrials,
                SearchContext& context, Sink& sink) {
  const std::array<int, 7> heights = heightsOf(grid);
  const int entries = entryCount(context.pairs, depth);
  for (int i = 0; i < entries; ++i)
    searchDrop(grid, heights, depth, i, firstMove, settled, gridTrials, context, sink);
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
  // The least value a candidate needs to enter.
  int floor() const { return size_ == 5 ? best_[0].value : NoFloor; }

 private:
  std::array<SearchCandidate, 5> best_{};
  int size_ = 0;
};
}  // namespace

const std::array<SearchDrop, 22> SearchDrops = makeSearchDrops();

void SearchNode(const SearchGrid& grid, const SearchPairs& pairs, int depth, int maxDepth, Move firstMove,
                std::vector<SearchCandidate>& candidates) {
  struct Append {
    std::vector<SearchCandidate>& candidates;
    void operator()(const SearchCandidate& candidate) { candidates.push_back(candidate); }
    int floor() const { return NoFloor; }
  } append{candidates};
  SearchContext context{pairs, maxDepth, std::vector<TrialChains>(std::max(maxDepth, 0)), threadWellMemo()};
  context.met.clear();
  searchWell(searchWellFromGrid(grid), depth, firstMove, false, nullptr, context, append);
}

Move AiSearch(Board board, NextSequence next, int runNumber, Console& console) {
  Move result{0, 0};
  const SearchGrid grid = searchGridFromBoard(board);
  const SearchPairs pairs = searchPairsFromSequence(next);
  SearchPrint(grid, runNumber, console);
  for (const SearchPair& pair : pairs) console.print("[%d,%d]\n", pair.axis, pair.child);
  SearchContext context{pairs, 2, std::vector<TrialChains>(2), threadWellMemo()};
  context.met.clear();
  BestFive best;
  searchWell(searchWellFromGrid(grid), 0, NoMove, false, nullptr, context, best);
  for (const SearchCandidate& candidate : best)
    console.print("%d,%d,%d\n", candidate.value, candidate.x, candidate.r);
  if (!best.empty()) result = {best.last().x, best.last().r};
  return result;
}
