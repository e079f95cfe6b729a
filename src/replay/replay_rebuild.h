#pragma once
// Between a game and a replay record: what a save stores, and the rebuild that a load runs.
#include <vector>

#include "game/game_state.h"
#include "replay/replay_format.h"

// The current position of `g`: its move index as the count, its sequence, and the first 128
// history slots.
ReplayRecord replayRecordOf(const GameState& g);

struct LoadRuleChain {
  bool fired = false;
  int count = 0;
  int score = 0;
};

// Starts a new game with the record's sequence and plays its moves again on an empty board,
// chains resolved at once, leaving the game at the end of the recording with the history
// filled for undo. Returns the chain of every move. `record` must be valid (replayProblem
// empty).
std::vector<LoadRuleChain> rebuildReplay(GameState& g, const ReplayRecord& record);

// One recorded move as a load plays it, which differs from a live drop in two ways: taken
// start cells (a wall included) place nothing though the move still counts, and an Up child
// left in row 14 is gone before the fire test. The chain is played out at once.
LoadRuleChain playByLoadRule(Board& board, Move move, CellCode axisColor, CellCode childColor);

// The number (from 1) of the first move of `g` up to its move index that a replay would
// rebuild differently from how it was played, judged from the position recorded before it;
// 0 when every move rebuilds as played. Mouse edits of the board are not judged here.
int firstRebuildMismatch(const GameState& g);
