#include "position/position_game.h"

void startGameFromPosition(GameState& g, const Position& p) { startGame(g, p.board, p.sequence); }

Position positionOf(const GameState& g) {
  Position p;
  // While a chain plays, the pair in play is on the board and still the current pair: the
  // game stands where it was before that drop, the board its history kept for this move.
  p.board = g.stepState == Control ? g.board : g.history[g.moveIndex].board;
  p.sequence = rotatedSequence(g.sequence, currentPair(g));
  p.givenPairs = SequencePairs;
  return p;
}
