/*
 * Works out where a pair can shift or turn on a board, and applies such a move to the game. The
 * shift and turn rules only read the board and return the new placement or nothing, so the
 * player's moves and the search for reachable placements share them.
 */
#include "game/pair_moves.h"

#include "game/turn.h"

std::optional<Move> pairShifted(const Board& board, Move at, int row, int step) {
  const int x = at.x + step;
  const int childColumn = x + childDx[at.r];
  if (x < 1 || x > 6) return std::nullopt;
  if (childColumn < 1 || childColumn > 6) return std::nullopt;
  if (board.at(x, row) != Empty) return std::nullopt;
  if (board.at(childColumn, row + childDy[at.r]) != Empty) return std::nullopt;
  return Move{x, at.r};
}

// Up and Down need only the child's cell free. Right and Left push the axis one column away when
// the child's side is blocked: Up in column 1 turned to Left meets the wall, so with column 2 free
// the axis moves there and the child takes column 1.
std::optional<Move> pairTurned(const Board& board, Move at, int row, Rotation to) {
  const int x = at.x;
  const auto occupied = [&](int cx, int cy) { return board.at(cx, cy) != Empty; };
  switch (to) {
    case Up:
      if (occupied(x, row + 1)) return std::nullopt;
      return Move{x, to};
    case Down:
      if (occupied(x, row - 1)) return std::nullopt;
      return Move{x, to};
    case Right:
      if (!occupied(x + 1, row)) return Move{x, to};
      if (occupied(x - 1, row)) return std::nullopt;
      return Move{x - 1, to};
    default:  // Left
      if (!occupied(x - 1, row)) return Move{x, to};
      if (occupied(x + 1, row)) return std::nullopt;
      return Move{x + 1, to};
  }
}

// Searches breadth first from the spawn placement, trying both shifts and both turns of each
// placement found. The spawn itself is entered without testing its cells.
std::array<bool, PlacementTable.size()> reachablePlacements(const Board& board) {
  std::array<bool, PlacementTable.size()> reached{};
  std::array<Move, PlacementTable.size()> queue{};
  int queued = 0;
  const auto visit = [&](std::optional<Move> m) {
    if (!m) return;
    // The walls in columns 0 and 7 keep each result inside the table; without them a turn could
    // give -1, which must not index reached.
    const int index = placementIndex(*m);
    if (reached[index]) return;
    // Marking before queueing lets each placement in only once, so the queue cannot outgrow its 22
    // slots.
    reached[index] = true;
    queue[queued++] = *m;
  };
  visit(Move{SpawnColumn, Up});
  for (int next = 0; next < queued; ++next) {
    const Move at = queue[next];
    visit(pairShifted(board, at, SpawnRow, +1));
    visit(pairShifted(board, at, SpawnRow, -1));
    visit(pairTurned(board, at, SpawnRow, rotateLeft(at.r)));
    visit(pairTurned(board, at, SpawnRow, rotateRight(at.r)));
  }
  return reached;
}

namespace {

// A refused move leaves the pair and preview untouched; an accepted one refreshes the preview
// after both pair fields are set.
bool placePair(GameState& g, std::optional<Move> m) {
  if (!m) return false;
  g.pairX = m->x;
  g.pairRotation = m->r;
  updatePreview(g);
  return true;
}

Move pairOf(const GameState& g) { return {g.pairX, g.pairRotation}; }

}  // namespace

bool movePairRight(GameState& g) { return placePair(g, pairShifted(g.board, pairOf(g), g.pairY, +1)); }
bool movePairLeft(GameState& g) { return placePair(g, pairShifted(g.board, pairOf(g), g.pairY, -1)); }
bool rotatePairLeft(GameState& g) {
  return placePair(g, pairTurned(g.board, pairOf(g), g.pairY, rotateLeft(g.pairRotation)));
}
bool rotatePairRight(GameState& g) {
  return placePair(g, pairTurned(g.board, pairOf(g), g.pairY, rotateRight(g.pairRotation)));
}
