#include <utility>
#include <vector>

#include "ai/builtin/ais.h"
#include "ai/kernel/bit_well.h"
#include "ai/builtin/max_fire_ahead_ai.h"
#include "ai/builtin/placement_path.h"
#include "ai/builtin/placement_walk.h"
#include "ai/kernel/well_memo.h"

using namespace bitwell;

namespace {
// The search on packed wells. Boards are not copied for the record: the placements of the
// best path are kept, and the board before its chain is rebuilt once at the end.
struct FireSearch {
  const NextSequence& next;
  int firstDepth;
  int maxDepth;
  FireSearchRecord& record;
  std::vector<Move> path;      // placements from firstDepth on
  std::vector<Move> bestPath;  // empty while the search has not improved the record
  WellMemo& met;               // the boards placed on so far
};

void searchWellBelow(const Well& board, int depth, FireSearch& search);

// Scores the chain of a placed pair and searches below the board it leaves.
void judgeAndDescend(Well& copy, WellBits seeds, int depth, FireSearch& search) {
  // The same board at the same depth again fires the same chain, below as well: only a
  // strictly better score changes the record.
  if (search.met.find(copy, depth).seen) return;
  // After a placement everything has fallen, so a group fires exactly when the chain has a step.
  const ChainSummary chain =
      seeds == AllCells || seedsMayFire(copy, seeds) ? playChain(copy, seeds, Rules::Game) : ChainSummary{};
  if (chain.chainCount > 0 && chain.score > search.record.bestScore) {
    search.record.bestScore = chain.score;
    search.record.bestFirstMove = search.record.currentFirstMove;
    search.bestPath.assign(search.path.begin(), search.path.begin() + (depth - search.firstDepth + 1));
  }
  // A board that fills (3, 12), the cell marked with the cross, is not searched below.
  if (!(copy.occupied() & cellBit(3, 12)) && depth < search.maxDepth)
    searchWellBelow(copy, depth + 1, search);
}

void enterPlacement(int depth, Move entry, FireSearch& search) {
  if (depth == 0) search.record.currentFirstMove = entry;
  search.path[depth - search.firstDepth] = entry;
}

// Every placement of pair `depth` on a board that a chain has left settled.
void searchWellBelow(const Well& board, int depth, FireSearch& search) {
  if (pairLandsOnTop(search.next, depth)) {
    const CellCode axis = axisColorOf(search.next, depth);
    const CellCode child = childColorOf(search.next, depth);
    forEachLanding(board, search.next, depth, [&](Move entry, WellBits axisCell, WellBits childCell) {
      enterPlacement(depth, entry, search);
      // On the last pair only a fire counts, and most placements set none off.
      if (depth == search.maxDepth && !landedPairFires(board, axis, child, axisCell, childCell)) return;
      Well copy = board;
      copy.color[axis - 1] |= axisCell;
      copy.color[child - 1] |= childCell;
      judgeAndDescend(copy, axisCell | childCell, depth, search);
    });
  } else {
    forEachTrialPlacement(board, search.next, depth, [&](Move entry, Well& placed) {
      enterPlacement(depth, entry, search);
      judgeAndDescend(placed, AllCells, depth, search);
    });
  }
}
}  // namespace

void SearchFires(const Board& board, const NextSequence& next, int depth, int maxDepth,
                 FireSearchRecord& record) {
  if (depth > maxDepth) return;
  std::vector<Move> path(maxDepth - depth + 1);
  FireSearch search{next, depth, maxDepth, record, std::move(path), {}, threadWellMemo()};
  search.met.clear();
  search.bestPath.reserve(search.path.size());
  // The given board may hold floating blobs or a group that already fires.
  forEachTrialPlacement(wellFromBoard(board, 15), next, depth, [&](Move entry, Well& placed) {
    enterPlacement(depth, entry, search);
    judgeAndDescend(placed, AllCells, depth, search);
  });
  if (!search.bestPath.empty()) record.bestBoard = boardBeforeLastChain(board, next, depth, search.bestPath);
}

Move AiMaxFireAhead(Board board, NextSequence next, int /*runNumber*/, Console& console) {
  FireSearchRecord record;
  SearchFires(board, next, 0, 2, record);
  printSearchOutcome(record.bestScore, record.bestBoard, console);
  return record.bestFirstMove;
}
