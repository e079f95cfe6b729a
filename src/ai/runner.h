#pragma once
// The run command: hands AI `number` copies of the board and of the sequence rotated to
// the current pair, logs the run on the console, and moves the current pair to the result
// when it is one of the 22 placements. Returns the AI's result as it came.
#include "board/board.h"
#include "game/game_state.h"

Move runAi(GameState& g, int number);
