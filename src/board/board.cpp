/*
 * Builds the walled empty well and tries placements on a board. A trial tests both start cells
 * before it writes either, so a refused one changes nothing.
 */
#include "board/board.h"

#include "board/chain.h"

void initBoard(Board& board) {
  board.cells.fill(Empty);
  for (int x = 0; x < BoardColumns; ++x) board.at(x, 0) = Wall;
  for (int y = 0; y < BoardRows; ++y) {
    board.at(0, y) = Wall;
    board.at(BoardColumns - 1, y) = Wall;
  }
}

Board emptyBoard() {
  Board board;
  initBoard(board);
  return board;
}

bool startCellsFree(const Board& board, Move move) {
  return board.at(move.x, 13) == Empty && board.at(move.x + childDx[move.r], 13 + childDy[move.r]) == Empty;
}

bool trialPlacement(Board& board, Move move, CellCode axisColor, CellCode childColor) {
  if (!startCellsFree(board, move)) return false;
  board.at(move.x, 13) = axisColor;
  board.at(move.x + childDx[move.r], 13 + childDy[move.r]) = childColor;
  applyGravity(board);
  // Over a column filled to row 12 the axis stays in row 13 and the child in row 14, which is
  // cleared here; over a lower column row 14 is already empty.
  if (move.r == Up) board.at(move.x, 14) = Empty;
  return true;
}
