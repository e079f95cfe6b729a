#include <gtest/gtest.h>

#include "board/chain.h"
#include "game_fixture.h"
#include "support/board_text.h"
#include "support/quiet_console.h"

namespace {

// Column x filled from row 1 to row `top` with alternating yellow and green: no groups.
Board columnFilledTo(int x, int top) {
  Board b;
  initBoard(b);
  for (int y = 1; y <= top; ++y) b.at(x, y) = (y % 2 ? Yellow : Green);
  return b;
}

}  // namespace

TEST(Turn, TwoStepChainPlaysOutInTwentyFrameHalfSteps) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  armTwoStepChain(g);
  const Board before = g.board;

  playFrame(app, pressing({Key::DownArrow}));  // frame F
  EXPECT_EQ(g.stepState, VanishWait);
  EXPECT_EQ(g.stepTimer, 20);
  EXPECT_EQ(g.moveIndex, 0);

  for (int frame = 1; frame <= 90; ++frame) {
    playFrame(app, InputState{});
    const int expectedCount = frame < 20 ? 0 : frame < 60 ? 1 : 2;
    const int expectedTotal = frame < 80 ? 0 : 360;
    ASSERT_EQ(g.chainCount, expectedCount) << "frame F + " << frame;
    ASSERT_EQ(g.totalScore, expectedTotal) << "frame F + " << frame;
    ASSERT_EQ(g.moveIndex, frame < 80 ? 0 : 1) << "frame F + " << frame;
    if (frame == 20) {
      // The reds are gone and their holes stay open until the fall.
      EXPECT_EQ(g.stepState, FallWait);
      EXPECT_EQ(g.chainScore, 40);
      EXPECT_EQ(g.board.at(2, 1), Empty);
      EXPECT_EQ(g.board.at(2, 5), Blue);
    }
    if (frame == 40) {
      EXPECT_EQ(g.stepState, VanishWait);
      EXPECT_EQ(g.board.at(2, 1), Blue);
    }
    if (frame == 80) {
      EXPECT_EQ(g.stepState, Control);
      EXPECT_EQ(g.chainScore, 360);
    }
  }
  EXPECT_EQ(blobCount(g.board), 0);
  EXPECT_EQ(g.history[1].totalScore, 360);
  EXPECT_EQ(g.history[0].board, before);
}

TEST(Turn, DropThatFiresNothingSettlesInTheSameFrame) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  setPair(g, 0, Red, Blue);
  setPair(g, 1, Green, Green);
  g.chainCount = 2;  // a previous chain's figures stay on show
  g.chainScore = 360;
  playFrame(app, pressing({Key::LeftArrow}));
  playFrame(app, pressing({Key::LeftArrow}));
  playFrame(app, pressing({Key::DownArrow}));

  EXPECT_EQ(g.stepState, Control);
  EXPECT_EQ(g.moveIndex, 1);
  EXPECT_EQ(g.redoLimit, 1);
  EXPECT_EQ(g.pairX, 3);
  EXPECT_EQ(g.pairRotation, Up);
  EXPECT_EQ(g.board, boardFromRows({"B.....", "R....."}));
  EXPECT_EQ(g.history[1].board, g.board);
  EXPECT_EQ(g.history[0].x, 1);
  EXPECT_EQ(g.history[1].x, 3);
  EXPECT_EQ(g.chainCount, 2);
  EXPECT_EQ(g.chainScore, 360);
  // The preview already shows the next pair dropped at the spawn column.
  EXPECT_EQ(g.previewBoard, boardFromRows({"B.G...", "R.G..."}));
}

TEST(Turn, DropIntoAFullColumn) {
  struct Case {
    const char* name;
    int top;              // column 3 filled to this row
    int blobsGained;      // by the settled drop
    bool previewIsBoard;  // the trial placement is refused
  };
  const Case cases[] = {
      // The child rests in row 14 and is deleted at settle.
      {"full to row 12", 12, 1, false},
      // The axis overwrites row 13, the child in row 14 is deleted at settle.
      {"full to row 13", 13, 0, true},
  };
  for (const Case& c : cases) {
    App app{quietConsole()};
    GameState& g = app.game;
    newGame(g);
    setBoard(g, columnFilledTo(3, c.top));
    setPair(g, 0, Red, Blue);
    const int blobsBefore = blobCount(g.board);
    EXPECT_EQ(g.previewBoard == g.board, c.previewIsBoard) << c.name;

    playFrame(app, pressing({Key::DownArrow}));
    EXPECT_EQ(g.moveIndex, 1) << c.name;
    EXPECT_EQ(g.board.at(3, 13), Red) << c.name;
    EXPECT_EQ(g.board.at(3, 14), Empty) << c.name;
    EXPECT_EQ(blobCount(g.board), blobsBefore + c.blobsGained) << c.name;
  }
}

TEST(Turn, PreviewDropsTheRow14ChildThatARealDropKeeps) {
  // Four reds at the bottom of a column full to row 12: the board fires whatever lands.
  Board b = columnFilledTo(1, 12);
  for (int y = 1; y <= 4; ++y) b.at(1, y) = Red;
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  setBoard(g, b);
  setPair(g, 0, Blue, Blue);
  g.pairX = 1;
  updatePreview(g);

  EXPECT_EQ(g.previewChainCount, 1);
  EXPECT_EQ(g.previewScore, 40);
  EXPECT_EQ(blobCount(g.previewBoard), 9);  // 8 left of the column and the axis

  dropAndSettle(app);
  EXPECT_EQ(g.totalScore, 40);
  EXPECT_EQ(blobCount(g.board), 10);  // the child fell with the column and survived
  EXPECT_EQ(g.board.at(1, 10), Blue);
}

TEST(Turn, PairsRepeatAfter128Moves) {
  App app{quietConsole()};
  GameState& g = app.game;
  newGame(g);
  setPair(g, 0, Red, Blue);
  setPair(g, 1, Green, Green);
  g.moveIndex = 128;
  g.redoLimit = 128;
  updatePreview(g);
  EXPECT_EQ(g.previewBoard, boardFromRows({"..B...", "..R..."}));

  playFrame(app, pressing({Key::DownArrow}));
  EXPECT_EQ(g.board, boardFromRows({"..B...", "..R..."}));
  EXPECT_EQ(g.moveIndex, 129);
  EXPECT_EQ(g.previewBoard, boardFromRows({"..G...", "..G...", "..B...", "..R..."}));
}
