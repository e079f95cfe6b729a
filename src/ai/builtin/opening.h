#pragma once
// "pm": the first move of a game from a fixed table over the colours of the current and
// the next pair.
#include "board/board.h"

// True when columns 1..6 of rows 1..12 are all empty (rows 13 and 14 are not looked at).
bool IsOpeningBoard(const Board& board);

// The table move for current pair (a1, c1) and next pair (a2, c2), axis colour first.
Move ChooseOpeningMove(CellCode a1, CellCode c1, CellCode a2, CellCode c2);
