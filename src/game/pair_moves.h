#pragma once
// Moving and turning the current pair at the top of the well. A pair only moves to or
// turns into empty cells (walls count as occupied); an accepted command updates the
// preview, a refused one changes nothing. Each returns whether it was accepted.
#include <array>
#include <optional>

#include "game/game_state.h"

bool movePairRight(GameState& g);
bool movePairLeft(GameState& g);

// A sideways turn blocked on its own side pushes the pair one column the other way when
// that cell is free, so the child takes the axis's old column.
bool rotatePairLeft(GameState& g);
bool rotatePairRight(GameState& g);

// The same four commands on a pair standing at `at` with its axis in `row` of `board`: where
// the pair stands afterwards, or nothing when the command is refused.
std::optional<Move> pairShifted(const Board& board, Move at, int row, int step);
std::optional<Move> pairTurned(const Board& board, Move at, int row, Rotation to);

// Which of the 22 placements (by PlacementTable index) the four commands can steer a pair to
// from the spawn position on `board`. The spawn itself always counts: the pair appears there
// whatever its cells hold.
std::array<bool, PlacementTable.size()> reachablePlacements(const Board& board);
