#include "replay/replay_rebuild.h"

#include "board/chain.h"
#include "board/groups.h"
#include "game/turn.h"

namespace {

// All 128 slots go into the history as saved. Redo can put the pair at the slot just past
// the last move, where a live game always holds a placement (settle writes the spawn there),
// so a slot there that no pair can stand at becomes the spawn placement.
void copySlots(GameState& g, const ReplayRecord& record) {
  for (int k = 0; k < ReplaySlots; ++k) {
    g.historyX[k] = record.moveX[k];
    g.historyRotation[k] = record.moveRotation[k];
  }
  const int next = record.moveCount;
  if (next > 0 && next < ReplaySlots && !isValidPlacement(Move{g.historyX[next], g.historyRotation[next]})) {
    g.historyX[next] = SpawnColumn;
    g.historyRotation[next] = Up;
  }
}

// A recorded move differs from a live drop in two ways: occupied start cells place nothing
// (the move still counts), and an Up child left in row 14 is gone before the fire test.
void playMove(GameState& g, int e) {
  const Move move{g.historyX[e], g.historyRotation[e]};
  trialPlacement(g.board, move, axisColorOf(g.sequence, e), childColorOf(g.sequence, e));
  if (hasFiringGroup(g.board)) {
    g.chainCount = 0;
    g.chainScore = 0;
    while (hasFiringGroup(g.board)) {
      chainStep(g);
      applyGravity(g.board);
    }
    g.totalScore += g.chainScore;
  }
  g.historyTotalScore[e + 1] = g.totalScore;
  g.historyBoard[e + 1] = g.board;
}

}  // namespace

ReplayRecord replayRecordOf(const GameState& g) {
  ReplayRecord record;
  record.moveCount = g.moveIndex;
  record.sequence = g.sequence;
  for (int k = 0; k < ReplaySlots && k < static_cast<int>(g.historyX.size()); ++k) {
    record.moveX[k] = g.historyX[k];
    record.moveRotation[k] = g.historyRotation[k];
  }
  return record;
}

void rebuildReplay(GameState& g, const ReplayRecord& record) {
  initialiseGame(g);
  g.sequence = record.sequence;
  ensureHistory(g, ReplaySlots);
  g.redoLimit = record.moveCount;
  copySlots(g, record);
  for (int e = 0; e < record.moveCount; ++e) playMove(g, e);
  g.moveIndex = g.redoLimit;
  updatePreview(g);
}
