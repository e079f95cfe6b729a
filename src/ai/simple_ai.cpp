#include "ai/simple_ai.h"

#include <vector>

#include "ai/ais.h"
#include "ai/simple_ai_well.h"
#include "board/chain.h"
#include "board/console.h"
#include "board/dump.h"

using namespace bitwell;

namespace {
// The search on packed wells. Boards are not copied for the record: the placements of the
// best path are kept, and the board before its last chain is rebuilt once at the end.
struct SimpleSearch {
  const NextSequence& next;
  SimpleSearchRecord& record;
  int firstDepth;
  int maxDepth;
  std::vector<Move> path;      // placements from firstDepth on
  std::vector<Move> bestPath;  // empty while this search has not improved the record
};

void searchWell(const Well& board, int depth, bool settled, SimpleSearch& search) {
  const CellCode axis = axisColorOf(search.next, depth);
  const CellCode child = childColorOf(search.next, depth);
  // Entries 0..10 already cover every distinct placement of a pair of two equal colours.
  const int entries = axis == child ? 11 : 22;
  for (int i = 0; i < entries; ++i) {
    const Move entry = PlacementTable[i];
    Well copy = board;
    WellBits touched = 0;
    if (!placePair(copy, entry, axis, child, touched)) continue;
    if (depth == 0) search.record.currentFirstMove = entry;
    search.path[depth - search.firstDepth] = entry;
    playChain(copy, settled ? touched : AllCells, Rules::Game);
    // A board that keeps (3, 12), the cell marked with the cross, filled is neither judged nor searched.
    if (copy.occupied() & cellBit(3, 12)) continue;
    const int value = evaluateSimpleWell(copy, true);
    if (value > search.record.bestValue) {
      search.record.bestValue = value;
      search.record.bestFirstMove = search.record.currentFirstMove;
      search.bestPath.assign(search.path.begin(), search.path.begin() + (depth - search.firstDepth + 1));
    }
    if (depth < search.maxDepth) searchWell(copy, depth + 1, true, search);
  }
}

// The board of the best path right after its last placement, before that placement's chain.
Board boardBeforeLastChain(Board board, const NextSequence& next, int firstDepth,
                           const std::vector<Move>& path) {
  for (std::size_t j = 0; j < path.size(); ++j) {
    const int depth = firstDepth + static_cast<int>(j);
    trialPlacement(board, path[j], axisColorOf(next, depth), childColorOf(next, depth));
    if (j + 1 == path.size()) break;
    ChainResult chain;
    resolveChain(board, chain);
  }
  return board;
}
}  // namespace

void SearchSimple(const Board& board, const NextSequence& next, int depth, int maxDepth,
                  SimpleSearchRecord& record) {
  if (depth > maxDepth) return;
  SimpleSearch search{next, record, depth, maxDepth, std::vector<Move>(maxDepth - depth + 1), {}};
  searchWell(wellFromBoard(board, 15), depth, false, search);
  if (!search.bestPath.empty()) record.bestBoard = boardBeforeLastChain(board, next, depth, search.bestPath);
}

Move AiSimple(Board board, NextSequence next) {
  SimpleSearchRecord record;
  SearchSimple(board, next, 0, 2, record);
  if (record.bestValue == -1) {
    consolePrintf("発火不可\n");
  } else {
    dumpBoard(record.bestBoard);
    consolePrintf("%d\n", record.bestValue);
  }
  return record.bestFirstMove;
}
