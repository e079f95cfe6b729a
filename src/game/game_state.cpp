/*
 * Starts, restarts and grows the game record that the turn and history code work on. Both
 * startGame and retryGame set board and pair before calling updatePreview, which works from them.
 * History entry 0 holds the starting board, so undo can return to it.
 */
#include "game/game_state.h"

#include "game/turn.h"

GameState::GameState() {
  initBoard(board);
  initBoard(previewBoard);
  initBoard(startBoard);
  resetHistory(*this);
}

// With 1024 entries, index 1024 doubles the size to 2048. Growing may move the entries, so
// references into the history taken earlier become invalid.
void ensureHistory(GameState& g, int i) {
  if (i < static_cast<int>(g.history.size())) return;
  // Grow by doubling so a long game pays for few reallocations.
  std::size_t size = g.history.size();
  while (static_cast<int>(size) <= i) size = size ? size * 2 : InitialHistorySize;
  g.history.resize(size);
}

void resetHistory(GameState& g) {
  g.history.assign(InitialHistorySize, MoveSnapshot{});
  g.redoLimit = 0;
}

void startGame(GameState& g, const Board& board, const NextSequence& sequence) {
  g.board = board;
  g.startBoard = board;
  g.boardEdited = false;
  g.sequence = sequence;
  g.moveIndex = 0;
  g.pairX = SpawnColumn;
  g.pairY = SpawnRow;
  g.pairRotation = Up;
  g.stepState = Control;
  g.stepTimer = 0;
  g.chainCount = 0;
  g.chainScore = 0;
  g.totalScore = 0;
  // Has to run before entry 0 is written, because it overwrites every entry.
  resetHistory(g);
  g.history[0].board = board;
  updatePreview(g);
}

void initialiseGame(GameState& g, const RandomSource& random) {
  Board empty;
  initBoard(empty);
  NextSequence sequence;
  generateSequence(sequence, random);
  startGame(g, empty, sequence);
}

// Leaves redoLimit and the entries after 0 alone, so redoMove can step forward again.
void retryGame(GameState& g) {
  g.pairX = SpawnColumn;
  g.pairRotation = Up;
  g.moveIndex = 0;
  g.board = g.startBoard;
  g.boardEdited = false;
  g.chainCount = 0;
  g.chainScore = 0;
  g.totalScore = 0;
  g.history[0].board = g.board;
  g.stepState = Control;
  updatePreview(g);
}

int childX(const GameState& g) {
  // Keeps the index inside the offset table.
  if (g.pairRotation < 0 || g.pairRotation > 3) return -1;
  return g.pairX + childDx[g.pairRotation];
}

int childY(const GameState& g) {
  if (g.pairRotation < 0 || g.pairRotation > 3) return -1;
  return g.pairY + childDy[g.pairRotation];
}
