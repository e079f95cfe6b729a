#include "position/position_game.h"

void startGameFromPosition(GameState& g, const Position& p) { startGame(g, p.board, p.sequence); }
