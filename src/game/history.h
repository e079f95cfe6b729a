#pragma once
// Stepping through the move history: undo and redo restore whole snapshots, never replay.
#include "game/game_state.h"

// Back to the position before the previous pair, with that pair where it was dropped.
// Always leaves the step machine in Control, so it also abandons a playing chain.
void undoMove(GameState& g);

// Forward to the next snapshot of the current line of play, if there is one.
void redoMove(GameState& g);
