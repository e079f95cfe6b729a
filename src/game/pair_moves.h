#pragma once
// Moving and turning the current pair at the top of the well. A pair only moves to or
// turns into empty cells (walls count as occupied); an accepted command updates the
// preview, a refused one changes nothing. Each returns whether it was accepted.
#include "game/game_state.h"

bool movePairRight(GameState& g);
bool movePairLeft(GameState& g);

// A sideways turn blocked on its own side pushes the pair one column the other way when
// that cell is free, so the child takes the axis's old column.
bool rotatePairLeft(GameState& g);
bool rotatePairRight(GameState& g);
