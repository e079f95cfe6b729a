// The two max-score fire AIs as written, on the game's own rule functions.
#include "board/chain.h"
#include "sys/console.h"
#include "board/dump.h"
#include "board/groups.h"
#include "reference_ais.h"

namespace reference {
namespace {
using FireRecord = FireSearchRecord;

// Depth-first search in which one record is shared by the whole recursion. Depth 0 notes its
// placement in currentFirstMove, so a fire found deeper down is credited to the move that has to
// be played now.
void searchFires(const Board& board, const NextSequence& next, int d, int m, FireRecord& record) {
  const CellCode axis = axisColorOf(next, d);
  const CellCode child = childColorOf(next, d);
  const int entries = axis == child ? 11 : 22;
  for (int i = 0; i < entries; ++i) {
    Board copy = board;
    if (!trialPlacement(copy, PlacementTable[i], axis, child)) continue;
    if (d == 0) record.currentFirstMove = PlacementTable[i];
    if (hasFiringGroup(copy)) {
      const Board snapshot = copy;
      ChainResult chain;
      resolveChain(copy, chain);
      // The strict comparison keeps the earliest of equal scores. The saved board is the snapshot
      // from before the chain, so the dump shows the groups that fire.
      if (chain.score > record.bestScore) {
        record.bestScore = chain.score;
        record.bestBoard = snapshot;
        record.bestFirstMove = record.currentFirstMove;
      }
    }
    // The next pair is placed on the board left after any chain. A filled (3, 12) stops the
    // descent only; a fire on this board has already been recorded.
    if (copy.at(3, 12) == Empty && d < m) searchFires(copy, next, d + 1, m, record);
  }
}
}  // namespace

FireSearchRecord fireSearch(const Board& board, const NextSequence& next, int maxDepth) {
  FireRecord record;
  searchFires(board, next, 0, maxDepth, record);
  return record;
}

Move AiMaxFire(Board board, NextSequence next, int /*runNumber*/, Console& console) {
  Move result = NoMove;
  int best = -1;
  for (const Move& entry : PlacementTable) {
    Board copy = board;
    trialPlacement(copy, entry, axisColorOf(next, 0), childColorOf(next, 0));
    if (!hasFiringGroup(copy)) continue;
    const Board snapshot = copy;
    ChainResult chain;
    resolveChain(copy, chain);
    // Every improvement prints at once: scores 40, 40, 360 in table order give two dumps, and the
    // third entry is returned.
    if (chain.score > best) {
      dumpBoard(snapshot, console);
      console.print("score:%d\n", chain.score);
      best = chain.score;
      result = entry;
    }
  }
  if (best == -1) console.print("発火不可\n");
  return result;
}

Move AiMaxFireAhead(Board board, NextSequence next, int /*runNumber*/, Console& console) {
  FireRecord record;
  searchFires(board, next, 0, 2, record);
  if (record.bestScore == -1) {
    console.print("発火不可\n");
  } else {
    dumpBoard(record.bestBoard, console);
    console.print("%d\n", record.bestScore);
  }
  return record.bestFirstMove;
}
}  // namespace reference
