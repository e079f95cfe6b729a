#pragma once
// Helpers for driving a game without a window: a game with a reproducible sequence, key
// frames built by hand, and the key-driven part of a frame (timer, every-state commands,
// step machine), in the frame update's order, on the test's own App.
#include <initializer_list>
#include <random>

#include "app/app.h"
#include "app/chain_playback.h"
#include "app/commands.h"
#include "board/board.h"
#include "game/game_state.h"
#include "game/input_state.h"
#include "game/turn.h"

inline RandomSource seededSource(unsigned seed) {
  return [rng = std::mt19937(seed)]() mutable { return static_cast<std::uint32_t>(rng()); };
}

inline void newGame(GameState& g, unsigned seed = 1) { initialiseGame(g, seededSource(seed)); }

// Pair k of the sequence gets the given colours.
inline void setPair(GameState& g, int k, CellCode axis, CellCode child) {
  g.sequence[2 * k] = axis;
  g.sequence[2 * k + 1] = child;
  updatePreview(g);
}

// Replaces the board at the current move index, as a mouse edit would.
inline void setBoard(GameState& g, const Board& b) {
  g.board = b;
  g.history[g.moveIndex].board = b;
  updatePreview(g);
}

// Input with each listed key on the first frame of its press.
inline InputState pressing(std::initializer_list<int> keys) {
  InputState in;
  for (int k : keys) in.keyFrames[k] = 1;
  return in;
}

inline void playFrame(App& app, const InputState& in) {
  tickStepTimer(app.chainPlayback, app.game);
  runEveryStateCommands(app, in);
  runStepMachine(app, in);
}

inline void playIdleFrames(App& app, int frames) {
  for (int i = 0; i < frames; ++i) playFrame(app, InputState{});
}

// Presses Down, then lets any chain play out until the pair has settled.
inline void dropAndSettle(App& app) {
  playFrame(app, pressing({Key::DownArrow}));
  while (app.game.stepState != Control) playFrame(app, InputState{});
}

// Steers the current pair to (x, r) with the arrow and rotate keys, one press per frame.
inline void steerTo(App& app, int x, Rotation r) {
  const GameState& g = app.game;
  for (int guard = 0; guard < 8 && g.pairRotation != r; ++guard) playFrame(app, pressing({Key::X}));
  for (int guard = 0; guard < 8 && g.pairX < x; ++guard) playFrame(app, pressing({Key::RightArrow}));
  for (int guard = 0; guard < 8 && g.pairX > x; ++guard) playFrame(app, pressing({Key::LeftArrow}));
}

// Three blue blobs in column 1 and three red in column 2; the current pair, red under blue,
// stands upright over column 2. Dropping it fires the reds (40 points), then its blue falls
// beside the blues and fires them (320 points).
inline void armTwoStepChain(GameState& g) {
  const Board b = [] {
    Board board;
    initBoard(board);
    for (int y = 1; y <= 3; ++y) {
      board.at(1, y) = Blue;
      board.at(2, y) = Red;
    }
    return board;
  }();
  setBoard(g, b);
  setPair(g, currentPair(g), Red, Blue);
  g.pairX = 2;
  g.pairRotation = Up;
  updatePreview(g);
}
