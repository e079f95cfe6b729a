#pragma once
// The game in progress: board, sequence, current pair, step machine, scores, preview and
// move history. The window keeps one in its App (app/app.h); tools and tests make their own.
// What the user sets in the window (edit colour, help, NEXT count) is not part of the game:
// the window keeps it beside the game.
#include <cstdint>
#include <string>
#include <vector>

#include "board/board.h"
#include "game/sequence.h"

enum StepState : std::int32_t { Control = 0, VanishWait = 1, FallWait = 2 };

inline constexpr int SpawnColumn = 3;
inline constexpr int SpawnRow = 13;
inline constexpr int ChainWaitFrames = 20;

// What the game keeps of a move index: where its pair was dropped (the spawn placement until
// it is), and the board and total score the move started from.
struct MoveSnapshot {
  std::int32_t x = 0;
  Rotation rotation = Up;
  Board board = emptyBoard();
  std::int32_t totalScore = 0;
  bool operator==(const MoveSnapshot&) const = default;
};

struct GameState {
  Board board;
  NextSequence sequence{};
  std::int32_t pairX = SpawnColumn;
  std::int32_t pairY = SpawnRow;
  Rotation pairRotation = Up;
  std::int32_t moveIndex = 0;
  std::int32_t redoLimit = 0;
  StepState stepState = Control;
  std::int32_t stepTimer = 0;
  std::int32_t chainCount = 0;
  std::int32_t chainScore = 0;
  std::int32_t totalScore = 0;
  Board previewBoard;
  std::int32_t previewChainCount = 0;
  std::int32_t previewScore = 0;

  // The board move 0 starts from: empty, or a loaded position. Retry comes back to it.
  Board startBoard;
  // A cell of the board was edited with the mouse since the last initialise, retry or load;
  // a replay cannot hold such a game.
  bool boardEdited = false;

  // One entry per move index. It starts with room for 1024 moves and grows with the game, so
  // an endless game never writes past its end.
  std::vector<MoveSnapshot> history;

  GameState();
  bool operator==(const GameState&) const = default;
};

inline constexpr int InitialHistorySize = 1024;

// Makes sure history entry i exists; new entries hold what a reset leaves (0, 0, an empty
// board, 0).
void ensureHistory(GameState& g, int i);

// Clears the history: every entry 0 / empty board, redoLimit 0.
void resetHistory(GameState& g);

// A new game on `board` with `sequence`: move 0, pair at the spawn position, scores 0, the
// history cleared with `board` as its first snapshot and as the board retry returns to, the
// preview recomputed.
void startGame(GameState& g, const Board& board, const NextSequence& sequence);

// New game on an empty board with a new sequence (the T key), drawn from `random`.
void initialiseGame(GameState& g, const RandomSource& random = randomDeviceValue);

// The same game again from its start board; the old line stays in the history for redo (the
// R key).
void retryGame(GameState& g);

// Column and row of the current pair's child blob (-1, -1 for a rotation outside 0..3).
int childX(const GameState& g);
int childY(const GameState& g);

// Index of the current pair in the sequence.
inline int currentPair(const GameState& g) { return g.moveIndex % SequencePairs; }
