#include "game/history.h"

#include "game/turn.h"

namespace {

void restoreSnapshot(GameState& g, int i) {
  g.pairX = g.historyX[i];
  g.pairRotation = g.historyRotation[i];
  g.moveIndex = i;
  g.board = g.historyBoard[i];
  g.totalScore = g.historyTotalScore[i];
  updatePreview(g);
}

}  // namespace

void undoMove(GameState& g) {
  if (g.moveIndex > 0) restoreSnapshot(g, g.moveIndex - 1);
  g.stepState = Control;
}

void redoMove(GameState& g) {
  if (g.redoLimit > g.moveIndex) restoreSnapshot(g, g.moveIndex + 1);
}
