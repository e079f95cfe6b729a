#include "position/position_game.h"

void startGameFromPosition(GameState& g, const Position& p) { startGame(g, p.board, p.sequence); }

Position positionOf(const GameState& g) {
  Position p;
  p.board = g.board;
  p.sequence = rotatedSequence(g.sequence, currentPair(g));
  p.givenPairs = SequencePairs;
  return p;
}
