#include "ai/ais.h"
#include "ai/max_fire_search.h"
#include "board/chain.h"
#include "board/console.h"
#include "board/dump.h"
#include "board/groups.h"

void SearchFires(const Board& board, const NextSequence& next, int depth, int maxDepth,
                 FireSearchRecord& record) {
  const CellCode axis = axisColorOf(next, depth);
  const CellCode child = childColorOf(next, depth);
  // Entries 0..10 already cover every distinct placement of a pair of two equal colours.
  const int entries = axis == child ? 11 : 22;
  for (int i = 0; i < entries; ++i) {
    const Move entry = PlacementTable[i];
    Board copy = board;
    if (!trialPlacement(copy, entry, axis, child)) continue;
    if (depth == 0) record.currentFirstMove = entry;
    if (hasFiringGroup(copy)) {
      const Board beforeChain = copy;
      ChainResult chain;
      resolveChain(copy, chain);
      if (chain.score > record.bestScore) {
        record.bestScore = chain.score;
        record.bestBoard = beforeChain;
        record.bestFirstMove = record.currentFirstMove;
      }
    }
    // A board that fills (3, 12), the cell marked with the cross, is not searched below.
    if (copy.at(3, 12) == Empty && depth < maxDepth) SearchFires(copy, next, depth + 1, maxDepth, record);
  }
}

Move AiMaxFireAhead(Board board, NextSequence next) {
  FireSearchRecord record;
  SearchFires(board, next, 0, 2, record);
  if (record.bestScore == -1) {
    consolePrintf("発火不可\n");
  } else {
    dumpBoard(record.bestBoard);
    consolePrintf("%d\n", record.bestScore);
  }
  return record.bestFirstMove;
}
