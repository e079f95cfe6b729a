#pragma once
// Puts a position on a game: its board and its sequence, the current pair at the spawn
// position, move index 0, the board as the only history snapshot — as if the board had been edited with
// the mouse at the start of a game whose sequence is the position's.
#include "game/game_state.h"
#include "position/position_file.h"

void startGameFromPosition(GameState& g, const Position& p);
