#include "ai/simple_ai.h"

#include <vector>

#include "ai/ais.h"
#include "ai/entry_workers.h"
#include "ai/placement_path.h"
#include "ai/simple_ai_well.h"

using namespace bitwell;

namespace {
// The search on packed wells. Boards are not copied for the record: the placements of the
// best path are kept, and the board before its last chain is rebuilt once at the end.
struct SimpleSearch {
  const NextSequence& next;
  int firstDepth;
  int maxDepth;
  SimpleSearchRecord record;     // this search's own, for the subtree of one first placement
  std::vector<Move> path;        // placements from firstDepth on
  std::vector<Move> bestPath;    // empty while this search has not improved its record
  SimpleTrials* kept = nullptr;  // the trials of the board being searched below, per depth
  bool placed = false;           // whether the first placement could be made
};

// The two blobs a placement puts on a settled board, the lower one of a standing pair first.
std::array<Rider, 2> placedBlobs(Move move, CellCode axis, CellCode child) {
  const int childX = move.x + childDx[move.r];
  if (move.r == Up) return {{{move.x, axis, false}, {childX, child, true}}};
  if (move.r == Down) return {{{childX, child, false}, {move.x, axis, true}}};
  return {{{move.x, axis, false}, {childX, child, false}}};
}

void searchWell(const Well& board, int depth, const SimpleTrials* boardTrials, SimpleSearch& search);

// Entry i of the placement order on `board` at `depth`, and the search below it. `settled` says
// the board holds no group of four and no floating blob; `boardTrials` are the board's own
// trials when they were kept.
void searchEntry(const Well& board, int depth, int i, bool settled, const SimpleTrials* boardTrials,
                 SimpleSearch& search) {
  const CellCode axis = axisColorOf(search.next, depth);
  const CellCode child = childColorOf(search.next, depth);
  const Move entry = PlacementTable[i];
  Well copy = board;
  WellBits touched = 0;
  if (!placePair(copy, entry, axis, child, touched)) return;
  if (depth == search.firstDepth) search.placed = true;
  if (depth == 0) search.record.currentFirstMove = entry;
  search.path[depth - search.firstDepth] = entry;
  const ChainSummary chain = playChain(copy, settled ? touched : AllCells, Rules::Game);
  // A board that keeps (3, 12), the cell marked with the cross, filled is neither judged nor searched.
  if (copy.occupied() & cellBit(3, 12)) return;
  // Without a chain the board is the board above plus the two placed blobs on top.
  const SimpleParent parent{chain.chainCount == 0 ? boardTrials : nullptr, placedBlobs(entry, axis, child)};
  SimpleTrials* keep = depth < search.maxDepth ? &search.kept[depth - search.firstDepth] : nullptr;
  const int value = evaluateSimpleWell(copy, true, parent, keep);
  if (value > search.record.bestValue) {
    search.record.bestValue = value;
    search.record.bestFirstMove = search.record.currentFirstMove;
    search.bestPath.assign(search.path.begin(), search.path.begin() + (depth - search.firstDepth + 1));
  }
  if (depth < search.maxDepth) searchWell(copy, depth + 1, keep, search);
}

void searchWell(const Well& board, int depth, const SimpleTrials* boardTrials, SimpleSearch& search) {
  const int entries = placementEntryCount(search.next, depth);
  for (int i = 0; i < entries; ++i) searchEntry(board, depth, i, true, boardTrials, search);
}

}  // namespace

void SearchSimple(const Board& board, const NextSequence& next, int depth, int maxDepth,
                  SimpleSearchRecord& record) {
  if (depth > maxDepth) return;
  // The subtree of each first placement on one of two threads, each with a record of its own,
  // merged in placement order: the first board of the highest value still wins.
  const Well root = wellFromBoard(board, 15);
  const int entries = placementEntryCount(next, depth);
  std::array<std::vector<SimpleTrials>, 2> kept{std::vector<SimpleTrials>(maxDepth - depth),
                                                std::vector<SimpleTrials>(maxDepth - depth)};
  std::vector<SimpleSearch> perEntry;
  for (int i = 0; i < entries; ++i) {
    SimpleSearchRecord fresh;
    fresh.currentFirstMove = record.currentFirstMove;
    perEntry.push_back({next, depth, maxDepth, fresh, std::vector<Move>(maxDepth - depth + 1), {}});
  }
  forEachEntry(entries, [&](int worker, int i) {
    perEntry[i].kept = kept[worker].data();
    searchEntry(root, depth, i, false, nullptr, perEntry[i]);
  });
  const std::vector<Move>* bestPath = mergeInPlacementOrder(perEntry, record, &SimpleSearchRecord::bestValue);
  if (bestPath) record.bestBoard = boardBeforeLastChain(board, next, depth, *bestPath);
}

Move AiSimple(Board board, NextSequence next) {
  SimpleSearchRecord record;
  SearchSimple(board, next, 0, 2, record);
  printSearchOutcome(record.bestValue, record.bestBoard);
  return record.bestFirstMove;
}
