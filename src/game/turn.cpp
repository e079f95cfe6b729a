/*
 * Carries a turn from the drop to the settle. dropPair settles at once or enters VanishWait;
 * advanceChain then alternates erasing and falling, each once the timer is at 0, until no group
 * fires. finishTurn drives the same machine without the waits. The steps' points gather in
 * chainScore and join totalScore only when the chain ends.
 */
#include "game/turn.h"

#include "board/chain.h"
#include "board/groups.h"

void dropPair(GameState& g) {
  const int k = currentPair(g);
  g.board.at(g.pairX, g.pairY) = g.sequence[2 * k];
  g.board.at(childX(g), childY(g)) = g.sequence[2 * k + 1];
  applyGravity(g.board);
  ensureHistory(g, g.moveIndex);
  g.history[g.moveIndex].x = g.pairX;
  g.history[g.moveIndex].rotation = g.pairRotation;
  if (hasFiringGroup(g.board)) {
    g.chainCount = 0;
    g.chainScore = 0;
    g.stepState = VanishWait;
    g.stepTimer = ChainWaitFrames;
  } else {
    settleTurn(g);
  }
}

ChainStep chainStep(GameState& g) {
  ChainStep step;
  eraseGroups(g.board, step);
  // Scored before the count goes up, so the first step of a chain has index 0.
  g.chainScore += stepScore(step, g.chainCount);
  g.chainCount += 1;
  return step;
}

void settleTurn(GameState& g) {
  const int i = g.moveIndex;
  ensureHistory(g, i + 1);
  g.history[i + 1].x = SpawnColumn;
  g.pairX = SpawnColumn;
  g.history[i + 1].rotation = Up;
  for (int x = 1; x <= 6; ++x) g.board.at(x, 14) = Empty;
  // Entry i + 1 is the position the next move starts from, so row 14 must be cleared and the
  // chain's points added before this.
  g.history[i + 1].board = g.board;
  g.history[i + 1].totalScore = g.totalScore;
  g.stepState = Control;
  g.pairY = SpawnRow;
  g.pairRotation = Up;
  g.redoLimit = i + 1;
  g.moveIndex = i + 1;
  // Comes last because it reads the new move index and the pair's spawn position.
  updatePreview(g);
}

void countDownStepTimer(GameState& g) {
  if (g.stepTimer > 0) g.stepTimer -= 1;
}

ChainStep advanceChain(GameState& g) {
  if (g.stepTimer != 0) return {};
  if (g.stepState == VanishWait) {
    ChainStep step = chainStep(g);
    g.stepState = FallWait;
    g.stepTimer = ChainWaitFrames;
    return step;
  }
  if (g.stepState == FallWait) {
    applyGravity(g.board);
    if (hasFiringGroup(g.board)) {
      g.stepState = VanishWait;
      g.stepTimer = ChainWaitFrames;
    } else {
      g.totalScore += g.chainScore;
      settleTurn(g);
    }
  }
  return {};
}

void finishTurn(GameState& g, const VanishListener& onVanish) {
  while (g.stepState != Control) {
    // Each half-step that continues the chain sets the timer again, and advanceChain does nothing
    // until it is 0, so the loop would never end without this.
    g.stepTimer = 0;
    const bool vanishing = g.stepState == VanishWait;
    const int before = g.chainScore;
    const ChainStep step = advanceChain(g);
    if (vanishing && onVanish) onVanish(step, g.chainScore - before);
  }
}

void updatePreview(GameState& g) {
  // The trial runs on a copy, leaving the live board untouched.
  Board copy = g.board;
  const int k = currentPair(g);
  trialPlacement(copy, Move{g.pairX, g.pairRotation}, g.sequence[2 * k], g.sequence[2 * k + 1]);
  ChainResult result;
  resolveChain(copy, result);
  g.previewBoard = copy;
  g.previewScore = result.score;
  g.previewChainCount = result.chainCount;
}
