#pragma once
// The run command: hands AI `number` copies of the board and of the sequence rotated to
// the current pair, logs the run on the console, and moves the current pair to the result
// when it is one of the 22 placements. Returns the AI's result as it came. External AIs run
// the same way: their lines and faults appear between the start and the end line.
#include "board/board.h"
#include "game/game_state.h"

class AiPlayer;

Move runAi(GameState& g, int number);

// The same run with a player of the caller's own (one per thread when playing side by side).
Move runAi(GameState& g, AiPlayer& player);
