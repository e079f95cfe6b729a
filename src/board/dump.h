#pragma once
#include "board/board.h"

// Prints rows 13 down to 1 framed by walls, then the floor line, on the console.
void dumpBoard(const Board& board);
