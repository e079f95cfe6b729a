#include "game/history.h"

#include "game/turn.h"

namespace {

// A loaded replay may record a move no pair can stand at (a child in a wall places nothing
// when rebuilt); the pair is shown at the spawn placement then, so a drop never writes a wall.
void restoreSnapshot(GameState& g, int i) {
  const Move recorded{g.history[i].x, g.history[i].rotation};
  const bool standable = isValidPlacement(recorded);
  g.pairX = standable ? recorded.x : SpawnColumn;
  g.pairRotation = standable ? recorded.r : Up;
  g.moveIndex = i;
  g.board = g.history[i].board;
  g.totalScore = g.history[i].totalScore;
  updatePreview(g);
}

}  // namespace

void undoMove(GameState& g) {
  if (g.moveIndex > 0) {
    restoreSnapshot(g, g.moveIndex - 1);
  } else if (g.stepState != Control) {
    // A chain of the first move stops with its board as it stands, which is no longer the
    // board the preview was worked out on.
    updatePreview(g);
  }
  g.stepState = Control;
}

void redoMove(GameState& g) {
  if (g.redoLimit > g.moveIndex) restoreSnapshot(g, g.moveIndex + 1);
}
