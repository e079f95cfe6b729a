#include "ai/simple_ai.h"

#include <vector>

#include "ai/ais.h"
#include "ai/placement_path.h"
#include "ai/simple_ai_well.h"
#include "ai/well_memo.h"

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

// The two blobs a placement puts on a settled board, the lower one of a standing pair first.
std::array<Rider, 2> placedBlobs(Move move, CellCode axis, CellCode child) {
  const int childX = move.x + childDx[move.r];
  if (move.r == Up) return {{{move.x, axis, false}, {childX, child, true}}};
  if (move.r == Down) return {{{childX, child, false}, {move.x, axis, true}}};
  return {{{move.x, axis, false}, {childX, child, false}}};
}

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

// Every placement on a settled board, whose blobs land on top of their columns.
void searchWell(const Well& board, int depth, const SimpleTrials* boardTrials, SimpleSearch& search) {
  const CellCode axis = axisColorOf(search.next, depth);
  const CellCode child = childColorOf(search.next, depth);
  const StackHeights heights = stackHeights(board.occupied());
  const int entries = placementEntryCount(search.next, depth);
  for (int i = 0; i < entries; ++i) {
    const Move entry = PlacementTable[i];
    WellBits axisCell = 0;
    WellBits childCell = 0;
    if (!landPair(heights, entry, axisCell, childCell)) continue;
    Well copy = board;
    copy.color[axis - 1] |= axisCell;
    copy.color[child - 1] |= childCell;
    judgeAndDescend(copy, axisCell | childCell, entry, depth, boardTrials, search);
  }
}

// Every placement through the whole trial placement and a chain scanned everywhere: for the
// given board, which may hold floating blobs or a group that already fires, and for pairs that
// are not two colours.
void searchAnyWell(const Well& board, int depth, SimpleSearch& search) {
  const int entries = placementEntryCount(search.next, depth);
  for (int i = 0; i < entries; ++i) {
    const Move entry = PlacementTable[i];
    Well copy = board;
    WellBits touched = 0;
    if (!placePair(copy, entry, axisColorOf(search.next, depth), childColorOf(search.next, depth), touched))
      continue;
    judgeAndDescend(copy, AllCells, entry, depth, nullptr, search);
  }
}

void searchWellBelow(const Well& board, int depth, const SimpleTrials* boardTrials, SimpleSearch& search) {
  if (isColor(axisColorOf(search.next, depth)) && isColor(childColorOf(search.next, depth)))
    searchWell(board, depth, boardTrials, search);
  else
    searchAnyWell(board, depth, search);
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
  searchAnyWell(wellFromBoard(board, 15), depth, search);
  if (!search.bestPath.empty()) record.bestBoard = boardBeforeLastChain(board, next, depth, search.bestPath);
}

Move AiSimple(Board board, NextSequence next) {
  SimpleSearchRecord record;
  SearchSimple(board, next, 0, 2, record);
  printSearchOutcome(record.bestValue, record.bestBoard);
  return record.bestFirstMove;
}
