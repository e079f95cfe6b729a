#pragma once
#include "board/board.h"
#include "sys/console.h"

// Prints rows 13 down to 1 framed by walls, then the floor line, on `console`.
void dumpBoard(const Board& board, Console& console);
