/*
 * Plays games through key frames and checks the snapshots in g.history that undo, redo, retry and
 * initialise move between. moveIndex is the snapshot on show and redoLimit the last one redo can
 * reach. A settled drop makes the two equal, undo and retry lower only moveIndex, and initialise
 * brings both to 0.
 */
#include "game/history.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "support/board_text.h"
#include "support/quiet_console.h"

namespace {

// Three pairs that can never fire, dropped at three different places.
void dropThreeQuietPairs(App& app) {
  GameState& g = app.game;
  // The three pairs hold two reds, two blues, one yellow and one green, so no colour reaches the
  // four a group needs.
  setPair(g, 0, Red, Blue);
  setPair(g, 1, Yellow, Green);
  setPair(g, 2, Red, Blue);
  steerTo(app, 1, Up);
  dropAndSettle(app);
  steerTo(app, 4, Right);
  dropAndSettle(app);
  steerTo(app, 6, Down);
  dropAndSettle(app);
}

// A key count of 1 is the first frame of a press, so each playFrame with one of these acts anew
// and no release frame is needed in between.
const InputState undoKey = pressing({Key::UpArrow});
const InputState redoKey = pressing({Key::F});

}  // namespace

TEST(History, UndoAndRedoStepThroughSnapshots) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  dropThreeQuietPairs(app);
  ASSERT_EQ(g.moveIndex, 3);

  playFrame(app, undoKey);
  playFrame(app, undoKey);
  EXPECT_EQ(g.moveIndex, 1);
  EXPECT_EQ(g.redoLimit, 3);
  EXPECT_EQ(blobCount(g.board), 2);
  EXPECT_EQ(g.pairX, 4);  // pair 1 stands where it was dropped
  EXPECT_EQ(g.pairRotation, Right);

  playFrame(app, redoKey);
  EXPECT_EQ(g.moveIndex, 2);
  EXPECT_EQ(blobCount(g.board), 4);
  EXPECT_EQ(g.pairX, 6);
  EXPECT_EQ(g.pairRotation, Down);
}

TEST(History, NewMoveAfterUndoCutsOffRedo) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  dropThreeQuietPairs(app);
  playFrame(app, undoKey);
  playFrame(app, undoKey);
  steerTo(app, 2, Up);
  dropAndSettle(app);
  EXPECT_EQ(g.moveIndex, 2);
  // The drop was made from index 1, so the limit falls from 3 to 2 and the old moves 2 and 3 are
  // out of reach.
  EXPECT_EQ(g.redoLimit, 2);

  const Board settled = g.board;
  playFrame(app, redoKey);
  EXPECT_EQ(g.moveIndex, 2);
  EXPECT_EQ(g.board, settled);
}

TEST(History, UndoAbandonsAPlayingChain) {
  struct Case {
    const char* name;
    int quietMovesFirst;
  };
  for (const Case& c : {Case{"at move index 0", 0}, Case{"at move index 2", 2}}) {
    App app{quietConsole()};
    GameState& g = app.game;
    newGame(g);
    // Quiet pairs on the right, out of the chain's way.
    for (int m = 0; m < c.quietMovesFirst; ++m) {
      setPair(g, m, Yellow, Green);
      steerTo(app, 5 + m, Up);
      dropAndSettle(app);
    }
    const int m = g.moveIndex;
    // Built on the board in play rather than an empty one, so that the quiet pairs stay. setBoard
    // also writes it into snapshot m, leaving the earlier snapshots without the blues and reds.
    Board withChain = g.board;
    for (int y = 1; y <= 3; ++y) {
      withChain.at(1, y) = Blue;
      withChain.at(2, y) = Red;
    }
    setBoard(g, withChain);
    setPair(g, m, Red, Blue);
    steerTo(app, 2, Up);
    playFrame(app, pressing({Key::DownArrow}));
    // The reds vanish on frame 20 and the fall wait lasts until frame 40, so frame 25 lies between
    // the two.
    playIdleFrames(app, 25);  // into the first fall wait
    ASSERT_EQ(g.stepState, FallWait) << c.name;
    const Board midChain = g.board;

    playFrame(app, undoKey);
    EXPECT_EQ(g.stepState, Control) << c.name;
    if (m == 0) {
      // There is no snapshot before index 0, so undo only stops the chain and the half-played
      // board stays.
      EXPECT_EQ(g.moveIndex, 0) << c.name;
      EXPECT_EQ(g.board, midChain) << c.name;
    } else {
      EXPECT_EQ(g.moveIndex, m - 1) << c.name;
      EXPECT_EQ(g.board, g.history[m - 1].board) << c.name;
      // For m = 2 this is snapshot 1, with one quiet pair and so 2 blobs.
      EXPECT_EQ(blobCount(g.board), 2 * (m - 1)) << c.name;
      EXPECT_EQ(g.pairX, g.history[m - 1].x) << c.name;
    }
    // The preview is that of the pair on the board the undo left, not a stale one.
    GameState fresh = g;
    updatePreview(fresh);
    EXPECT_EQ(g.previewBoard, fresh.previewBoard) << c.name;
    EXPECT_EQ(g.previewScore, fresh.previewScore) << c.name;
    EXPECT_EQ(g.previewChainCount, fresh.previewChainCount) << c.name;
    // A step takes 40 frames, so the two-step chain would end 80 frames after the drop; 100 more
    // would show it if it were still running.
    playIdleFrames(app, 100);  // the chain does not resume and scores nothing
    EXPECT_EQ(g.stepState, Control) << c.name;
    EXPECT_EQ(g.totalScore, 0) << c.name;
  }
}

TEST(History, RetryThenRedoReplaysTheEarlierGame) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  // Two red pairs stacked in column 1 fire on the second move.
  setPair(g, 0, Red, Red);
  setPair(g, 1, Red, Red);
  setPair(g, 2, Blue, Yellow);
  setPair(g, 3, Green, Blue);
  setPair(g, 4, Yellow, Green);
  const std::vector<std::pair<int, Rotation>> moves{{1, Up}, {1, Up}, {2, Right}, {5, Up}, {6, Down}};
  // Both lists begin with the state before any move, so entry i is the state after i moves, the
  // same numbering as moveIndex.
  std::vector<Board> boards{g.board};
  std::vector<int> totals{0};
  for (auto [x, r] : moves) {
    steerTo(app, x, r);
    dropAndSettle(app);
    boards.push_back(g.board);
    totals.push_back(g.totalScore);
  }
  ASSERT_EQ(totals[2], 40);

  playFrame(app, pressing({Key::R}));
  EXPECT_EQ(g.moveIndex, 0);
  EXPECT_EQ(g.totalScore, 0);
  EXPECT_EQ(blobCount(g.board), 0);
  // Retry goes back to the start but keeps the snapshots, so all five moves can still be redone.
  EXPECT_EQ(g.redoLimit, 5);

  for (int i = 1; i <= 5; ++i) {
    // One frame per redo is enough even for the move that fired: redo 2 brings back the settled
    // board and its 40 points without playing the chain.
    playFrame(app, redoKey);
    EXPECT_EQ(g.moveIndex, i);
    EXPECT_EQ(g.board, boards[i]) << "redo " << i;
    EXPECT_EQ(g.totalScore, totals[i]) << "redo " << i;
  }
  playFrame(app, redoKey);
  EXPECT_EQ(g.moveIndex, 5);
}

TEST(History, InitialiseLeavesNothingToUndoOrRedo) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  dropThreeQuietPairs(app);
  // Leaves index 2 of 3, so that there is something both to undo and to redo before T clears it.
  playFrame(app, undoKey);
  playFrame(app, pressing({Key::T}));
  EXPECT_EQ(g.redoLimit, 0);
  playFrame(app, redoKey);
  playFrame(app, undoKey);
  EXPECT_EQ(g.moveIndex, 0);
  EXPECT_EQ(blobCount(g.board), 0);
}

// Play never ends, so the history has to keep up well past its first 1024 entries.
TEST(History, AGameOf1500DropsKeepsEverySnapshot) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g, 7);
  for (int m = 0; m < 1500; ++m) {
    // The columns run 1, 6, 5, 4, 3, 2 while the rotation goes round its four values, which
    // spreads the drops over the well.
    steerTo(app, 1 + (m * 5) % 6, static_cast<Rotation>(m % 4));
    dropAndSettle(app);
  }
  ASSERT_EQ(g.moveIndex, 1500);
  EXPECT_EQ(g.redoLimit, 1500);
  EXPECT_EQ(g.history[1500].board, g.board);
  EXPECT_EQ(g.history[1500].totalScore, g.totalScore);

  const Board last = g.board;
  const int lastTotal = g.totalScore;
  const Board at1200 = g.history[1200].board;
  for (int i = 0; i < 1500; ++i) undoMove(g);
  EXPECT_EQ(g.moveIndex, 0);
  EXPECT_EQ(blobCount(g.board), 0);
  for (int i = 0; i < 1200; ++i) redoMove(g);
  EXPECT_EQ(g.board, at1200);
  // Only 300 snapshots are left above 1200, so the last 100 calls must change nothing.
  for (int i = 0; i < 400; ++i) redoMove(g);
  EXPECT_EQ(g.moveIndex, 1500);
  EXPECT_EQ(g.board, last);
  EXPECT_EQ(g.totalScore, lastTotal);
}
