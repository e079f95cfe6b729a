/*
 * Moves games into and out of replay records and plays recorded moves without animation. The
 * rebuild and the mismatch check both go through playByLoadRule, so the check judges a move by the
 * same rule that a load applies. History slot e holds move e together with the board and total
 * score before it, and the result of the move goes into slot e + 1.
 */
#include "replay/replay_rebuild.h"

#include "board/chain.h"
#include "board/groups.h"
#include "game/turn.h"

namespace {

void copySlots(GameState& g, const ReplayRecord& record) {
  for (int k = 0; k < ReplaySlots; ++k) {
    g.history[k].x = record.moveX[k];
    g.history[k].rotation = record.moveRotation[k];
  }
}

// Needs slot e + 1 to exist. The largest valid count, 127, writes slot 127 last, which fits the
// 128 slots.
LoadRuleChain playMove(GameState& g, int e) {
  const Move move{g.history[e].x, g.history[e].rotation};
  const LoadRuleChain chain =
      playByLoadRule(g.board, move, axisColorOf(g.sequence, e), childColorOf(g.sequence, e));
  // A move without a chain leaves chainCount and chainScore at the values of the last chain that
  // fired.
  if (chain.fired) {
    g.chainCount = chain.count;
    g.chainScore = chain.score;
    g.totalScore += chain.score;
  }
  g.history[e + 1].totalScore = g.totalScore;
  g.history[e + 1].board = g.board;
  return chain;
}

// Move e as the load rule plays it from the position before it that the game recorded.
bool rebuildsAsPlayed(const GameState& g, int e) {
  // A copy, so the trial leaves the recorded history untouched.
  Board board = g.history[e].board;
  const Move move{g.history[e].x, g.history[e].rotation};
  const LoadRuleChain chain =
      playByLoadRule(board, move, axisColorOf(g.sequence, e), childColorOf(g.sequence, e));
  return board == g.history[e + 1].board && g.history[e].totalScore + chain.score == g.history[e + 1].totalScore;
}

}  // namespace

LoadRuleChain playByLoadRule(Board& board, Move move, CellCode axisColor, CellCode childColor) {
  LoadRuleChain chain;
  trialPlacement(board, move, axisColor, childColor);
  // Gravity can bring new groups together, so the test is repeated until the board is at rest.
  while (hasFiringGroup(board)) {
    ChainStep step;
    eraseGroups(board, step);
    // Scored before the count goes up: the first step passes 0, the second 1.
    chain.score += stepScore(step, chain.count);
    chain.count += 1;
    chain.fired = true;
    applyGravity(board);
  }
  return chain;
}

ReplayRecord replayRecordOf(const GameState& g) {
  ReplayRecord record;
  record.moveCount = g.moveIndex;
  record.sequence = g.sequence;
  // Moves past moveIndex that could be redone are copied too, but moveCount leaves them out of the
  // replayed part. Slots the history lacks stay 0.
  for (int k = 0; k < ReplaySlots && k < static_cast<int>(g.history.size()); ++k) {
    record.moveX[k] = g.history[k].x;
    record.moveRotation[k] = g.history[k].rotation;
  }
  return record;
}

std::vector<LoadRuleChain> rebuildReplay(GameState& g, const ReplayRecord& record) {
  initialiseGame(g);
  g.sequence = record.sequence;
  // Comes before copySlots and playMove, which index the history without checking its size.
  ensureHistory(g, ReplaySlots);
  g.redoLimit = record.moveCount;
  copySlots(g, record);
  std::vector<LoadRuleChain> chains;
  chains.reserve(record.moveCount);
  for (int e = 0; e < record.moveCount; ++e) chains.push_back(playMove(g, e));
  g.moveIndex = g.redoLimit;
  updatePreview(g);
  return chains;
}

int firstRebuildMismatch(const GameState& g) {
  // The second bound protects the read of slot e + 1. The result is e + 1, so a mismatch in the
  // first move gives 1 and 0 stays free for "none".
  for (int e = 0; e < g.moveIndex && e + 1 < static_cast<int>(g.history.size()); ++e) {
    if (!rebuildsAsPlayed(g, e)) return e + 1;
  }
  return 0;
}
