/*
 * Picks a first move from which colours of two pairs match, not from which colours they are; a
 * board with a blob in rows 1 to 12 gets {1, Up} instead.
 */
#include "ai/builtin/ais.h"
#include "ai/builtin/opening.h"

bool IsOpeningBoard(const Board& board) {
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 12; ++y)
      if (board.at(x, y) != Empty) return false;
  return true;
}

// The first row of the table whose conditions hold gives the move.
Move ChooseOpeningMove(CellCode a1, CellCode c1, CellCode a2, CellCode c2) {
  if (a1 == c1) {
    if (a2 == c2) return {2, Right};
    if (a1 == a2 || a1 == c2) return {1, Right};
    return {1, Up};
  }
  if (a2 == c2) {
    if (a2 == a1) return {3, Up};
    if (a2 == c1) return {3, Down};
    return {2, Down};
  }
  // Both pairs are two-coloured here. After 1,2 the pair 1,2 gives {2, Up}, 3,1 gives {1, Right}
  // and 3,2 gives {2, Left}.
  if (a1 == a2 && c1 == c2) return {2, Up};
  if (a1 == a2 || a1 == c2) return {1, Right};
  return {2, Left};
}

Move AiOpening(Board board, NextSequence next, int /*runNumber*/, Console& /*console*/) {
  if (!IsOpeningBoard(board)) return {1, Up};
  return ChooseOpeningMove(axisColorOf(next, 0), childColorOf(next, 0), axisColorOf(next, 1),
                           childColorOf(next, 1));
}
