#include "ai/builtin/ais.h"
#include "board/chain.h"
#include "sys/console.h"
#include "board/dump.h"
#include "board/groups.h"

// Tries every placement of the current pair and keeps the one whose chain scores most;
// every improvement is printed with its board, so the last one printed is the result.
Move AiMaxFire(Board board, NextSequence next, int /*runNumber*/, Console& console) {
  Move result = NoMove;
  int bestScore = -1;
  for (const Move& entry : PlacementTable) {
    // A placement that cannot be made leaves the copy as the board was; it is judged all the
    // same, so a group already firing on the board scores under it.
    Board copy = board;
    trialPlacement(copy, entry, axisColorOf(next, 0), childColorOf(next, 0));
    if (!hasFiringGroup(copy)) continue;
    const Board beforeChain = copy;
    ChainResult chain;
    resolveChain(copy, chain);
    if (chain.score > bestScore) {
      dumpBoard(beforeChain, console);
      console.print("score:%d\n", chain.score);
      bestScore = chain.score;
      result = entry;
    }
  }
  if (bestScore == -1) console.print("発火不可\n");
  return result;
}
