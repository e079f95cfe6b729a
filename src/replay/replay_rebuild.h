#pragma once
// Between a game and a replay record: what a save stores, and the rebuild that a load runs.
#include "game/game_state.h"
#include "replay/replay_format.h"

// The current position of `g`: its move index as the count, its sequence, and the first 128
// history slots.
ReplayRecord replayRecordOf(const GameState& g);

// Starts a new game with the record's sequence and plays its moves again on an empty board,
// chains resolved at once, leaving the game at the end of the recording with the history
// filled for undo. `record` must be valid (replayProblem empty).
void rebuildReplay(GameState& g, const ReplayRecord& record);
