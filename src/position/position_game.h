#pragma once
// Between a game and a position: a position put on a game, and the position a game stands at.
#include "game/game_state.h"
#include "position/position_file.h"

// Puts a position on a game: its board and its sequence, the current pair at the spawn
// position, move index 0, scores 0, the board as the only history snapshot and as the board
// that retry comes back to.
void startGameFromPosition(GameState& g, const Position& p);

// The board as it stands and all 128 pairs of the sequence from the current pair on, so that
// the position file starts a game on this very board with this very pair. While a chain
// plays, the board from before the current pair was dropped.
Position positionOf(const GameState& g);
