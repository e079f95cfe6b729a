#include "position/position_game.h"

#include "ai/registry.h"
#include "game/turn.h"

void startGameFromPosition(GameState& g, const Position& p) {
  g.board = p.board;
  g.sequence = p.sequence;
  g.moveIndex = 0;
  g.pairX = SpawnColumn;
  g.pairY = SpawnRow;
  g.pairRotation = Up;
  g.stepState = Control;
  g.stepTimer = 0;
  g.chainCount = 0;
  g.chainScore = 0;
  g.totalScore = 0;
  g.aiNameList = aiNameList();
  resetHistory(g);
  updatePreview(g);
}
