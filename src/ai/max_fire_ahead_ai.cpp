#include <vector>

#include "ai/ais.h"
#include "ai/bit_well.h"
#include "ai/entry_workers.h"
#include "ai/max_fire_search.h"
#include "ai/placement_path.h"

using namespace bitwell;

namespace {
// The search on packed wells. Boards are not copied for the record: the placements of the
// best path are kept, and the board before its chain is rebuilt once at the end.
struct FireSearch {
  const NextSequence& next;
  int firstDepth;
  int maxDepth;
  FireSearchRecord record;     // this search's own, for the subtree of one first placement
  std::vector<Move> path;      // placements from firstDepth on
  std::vector<Move> bestPath;  // empty while this search has not improved its record
  bool placed = false;         // whether the first placement could be made
};

void searchWell(const Well& board, int depth, FireSearch& search);

// Entry i of the placement order on `board` at `depth`, and the search below it. `settled` says
// the board holds no group of four and no floating blob, so that only the placed blobs and
// what they moved can fire.
void searchEntry(const Well& board, int depth, int i, bool settled, FireSearch& search) {
  const CellCode axis = axisColorOf(search.next, depth);
  const CellCode child = childColorOf(search.next, depth);
  const Move entry = PlacementTable[i];
  Well copy = board;
  WellBits touched = 0;
  if (!placePair(copy, entry, axis, child, touched)) return;
  if (depth == search.firstDepth) search.placed = true;
  if (depth == 0) search.record.currentFirstMove = entry;
  search.path[depth - search.firstDepth] = entry;
  // After a placement everything has fallen, so a group fires exactly when the chain has a step.
  const ChainSummary chain = playChain(copy, settled ? touched : AllCells, Rules::Game);
  if (chain.chainCount > 0 && chain.score > search.record.bestScore) {
    search.record.bestScore = chain.score;
    search.record.bestFirstMove = search.record.currentFirstMove;
    search.bestPath.assign(search.path.begin(), search.path.begin() + (depth - search.firstDepth + 1));
  }
  // A board that fills (3, 12), the cell marked with the cross, is not searched below.
  if (!(copy.occupied() & cellBit(3, 12)) && depth < search.maxDepth) searchWell(copy, depth + 1, search);
}

void searchWell(const Well& board, int depth, FireSearch& search) {
  const int entries = placementEntryCount(search.next, depth);
  for (int i = 0; i < entries; ++i) searchEntry(board, depth, i, true, search);
}

}  // namespace

void SearchFires(const Board& board, const NextSequence& next, int depth, int maxDepth,
                 FireSearchRecord& record) {
  if (depth > maxDepth) return;
  // The subtree of each first placement on one of two threads, each with a record of its own,
  // merged in placement order: the first fire of the highest score still wins.
  const Well root = wellFromBoard(board, 15);
  const int entries = placementEntryCount(next, depth);
  std::vector<FireSearch> perEntry;
  for (int i = 0; i < entries; ++i) {
    FireSearchRecord fresh;
    fresh.currentFirstMove = record.currentFirstMove;
    perEntry.push_back({next, depth, maxDepth, fresh, std::vector<Move>(maxDepth - depth + 1), {}});
  }
  forEachEntry(entries, [&](int, int i) { searchEntry(root, depth, i, false, perEntry[i]); });
  const std::vector<Move>* bestPath = mergeInPlacementOrder(perEntry, record, &FireSearchRecord::bestScore);
  if (bestPath) record.bestBoard = boardBeforeLastChain(board, next, depth, *bestPath);
}

Move AiMaxFireAhead(Board board, NextSequence next) {
  FireSearchRecord record;
  SearchFires(board, next, 0, 2, record);
  printSearchOutcome(record.bestScore, record.bestBoard);
  return record.bestFirstMove;
}
