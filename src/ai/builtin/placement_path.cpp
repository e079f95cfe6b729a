/*
 * Lets a search remember its best result as a list of moves, rebuilding the board by replaying
 * them and then printing it.
 */
#include "ai/builtin/placement_path.h"

#include "board/chain.h"
#include "sys/console.h"
#include "board/dump.h"

int placementEntryCount(const NextSequence& next, int depth) {
  return axisColorOf(next, depth) == childColorOf(next, depth) ? 11 : 22;
}

Board boardBeforeLastChain(Board board, const NextSequence& next, int firstDepth,
                           const std::vector<Move>& path) {
  for (std::size_t j = 0; j < path.size(); ++j) {
    const int depth = firstDepth + static_cast<int>(j);
    trialPlacement(board, path[j], axisColorOf(next, depth), childColorOf(next, depth));
    if (j + 1 == path.size()) break;
    // The next pair was chosen for the board this chain leaves, so it must be resolved before that
    // pair is placed.
    ChainResult chain;
    resolveChain(board, chain);
  }
  return board;
}

void printSearchOutcome(int best, const Board& bestBoard, Console& console) {
  if (best == -1) {
    console.print("発火不可\n");
    return;
  }
  dumpBoard(bestBoard, console);
  console.print("%d\n", best);
}
