#include "game/pair_moves.h"

#include "game/turn.h"

namespace {

bool occupied(const GameState& g, int x, int y) { return g.board.at(x, y) != Empty; }

bool shiftPair(GameState& g, int step) {
  const int x = g.pairX + step;
  const int childColumn = x + childDx[g.pairRotation];
  if (x < 1 || x > 6) return false;
  if (childColumn < 1 || childColumn > 6) return false;
  if (occupied(g, x, g.pairY)) return false;
  if (occupied(g, childColumn, g.pairY + childDy[g.pairRotation])) return false;
  g.pairX = x;
  updatePreview(g);
  return true;
}

// The column the pair's axis takes after turning to `r`, or 0 when the turn is refused.
int columnAfterTurn(const GameState& g, Rotation r) {
  const int x = g.pairX;
  const int y = g.pairY;
  switch (r) {
    case Up: return occupied(g, x, y + 1) ? 0 : x;
    case Down: return occupied(g, x, y - 1) ? 0 : x;
    case Right:
      if (!occupied(g, x + 1, y)) return x;
      return occupied(g, x - 1, y) ? 0 : x - 1;
    default:  // Left
      if (!occupied(g, x - 1, y)) return x;
      return occupied(g, x + 1, y) ? 0 : x + 1;
  }
}

bool turnPair(GameState& g, Rotation r) {
  const int x = columnAfterTurn(g, r);
  if (x == 0) return false;
  g.pairX = x;
  g.pairRotation = r;
  updatePreview(g);
  return true;
}

}  // namespace

bool movePairRight(GameState& g) { return shiftPair(g, +1); }
bool movePairLeft(GameState& g) { return shiftPair(g, -1); }
bool rotatePairLeft(GameState& g) { return turnPair(g, rotateLeft(g.pairRotation)); }
bool rotatePairRight(GameState& g) { return turnPair(g, rotateRight(g.pairRotation)); }
