#include "ai/builtin/simple_ai.h"

#include <vector>

#include "ai/builtin/ais.h"
#include "ai/builtin/placement_path.h"
#include "ai/builtin/placement_walk.h"
#include "ai/builtin/simple_ai_well.h"
#include "ai/kernel/well_memo.h"

using namespace bitwell;

namespace {
// The search on packed wells. Boards are not copied for the record: the placements of the
// best path are kept, and the board before its last chain is rebuilt once at the end.
struct SimpleSearch {
  const NextSequence& next;
  int firstDepth;
  int maxDepth;
  SimpleSearchRecord& record;
  std::vector<Move> path;          // placements from firstDepth on
  std::vector<Move> bestPath;      // empty while the search has not improved the record
  std::vector<SimpleTrials> kept;  // the trials of the board being searched below, per depth
  WellMemo& met;                   // the boards judged so far
};

void searchWellBelow(const Well& board, int depth, const SimpleTrials* boardTrials, SimpleSearch& search);

// Plays the chain of a placed pair out, judges the board it leaves and searches below it.
// `seeds` are the placed cells when the board before the placement held no group of four and no
// floating blob, so that only they can fire, and every cell otherwise; `boardTrials` are that
// board's own trials when kept.
void judgeAndDescend(Well& copy, WellBits seeds, Move entry, int depth, const SimpleTrials* boardTrials,
                     SimpleSearch& search) {
  if (depth == 0) search.record.currentFirstMove = entry;
  search.path[depth - search.firstDepth] = entry;
  const ChainSummary chain =
      seeds == AllCells || seedsMayFire(copy, seeds) ? playChain(copy, seeds, Rules::Game) : ChainSummary{};
  // A board that keeps (3, 12), the cell marked with the cross, filled is neither judged nor searched.
  if (copy.occupied() & cellBit(3, 12)) return;
  // The same board at the same depth again values the same, below as well: only a strictly
  // better value changes the record.
  if (search.met.find(copy, depth).seen) return;
  // Without a chain the board is the board above plus the two placed blobs on top.
  const CellCode axis = axisColorOf(search.next, depth);
  const CellCode child = childColorOf(search.next, depth);
  const SimpleParent parent{chain.chainCount == 0 ? boardTrials : nullptr, placedBlobs(entry, axis, child),
                            seeds};
  SimpleTrials* keep = depth < search.maxDepth ? &search.kept[depth - search.firstDepth] : nullptr;
  const int value = evaluateSimpleWell(copy, true, parent, keep, search.record.bestValue);
  if (value > search.record.bestValue) {
    search.record.bestValue = value;
    search.record.bestFirstMove = search.record.currentFirstMove;
    search.bestPath.assign(search.path.begin(), search.path.begin() + (depth - search.firstDepth + 1));
  }
  if (depth < search.maxDepth) searchWellBelow(copy, depth + 1, keep, search);
}

// Every placement of pair `depth` on a board that a chain has left settled.
void searchWellBelow(const Well& board, int depth, const SimpleTrials* boardTrials, SimpleSearch& search) {
  if (pairLandsOnTop(search.next, depth)) {
    const CellCode axis = axisColorOf(search.next, depth);
    const CellCode child = childColorOf(search.next, depth);
    forEachLanding(board, search.next, depth, [&](Move entry, WellBits axisCell, WellBits childCell) {
      Well copy = board;
      copy.color[axis - 1] |= axisCell;
      copy.color[child - 1] |= childCell;
      judgeAndDescend(copy, axisCell | childCell, entry, depth, boardTrials, search);
    });
  } else {
    forEachTrialPlacement(board, search.next, depth, [&](Move entry, Well& placed) {
      judgeAndDescend(placed, AllCells, entry, depth, nullptr, search);
    });
  }
}
}  // namespace

void SearchSimple(const Board& board, const NextSequence& next, int depth, int maxDepth,
                  SimpleSearchRecord& record) {
  if (depth > maxDepth) return;
  SimpleSearch search{next,
                      depth,
                      maxDepth,
                      record,
                      std::vector<Move>(maxDepth - depth + 1),
                      {},
                      std::vector<SimpleTrials>(maxDepth - depth),
                      threadWellMemo()};
  search.met.clear();
  search.bestPath.reserve(search.path.size());
  // The given board may hold floating blobs or a group that already fires.
  forEachTrialPlacement(wellFromBoard(board, 15), next, depth, [&](Move entry, Well& placed) {
    judgeAndDescend(placed, AllCells, entry, depth, nullptr, search);
  });
  if (!search.bestPath.empty()) record.bestBoard = boardBeforeLastChain(board, next, depth, search.bestPath);
}

Move AiSimple(Board board, NextSequence next, int /*runNumber*/, Console& console) {
  SimpleSearchRecord record;
  SearchSimple(board, next, 0, 2, record);
  printSearchOutcome(record.bestValue, record.bestBoard, console);
  return record.bestFirstMove;
}
