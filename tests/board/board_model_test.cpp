/*
 * Checks how a cleared board is laid out, which moves count as placements, and what a trial
 * placement does when the pair meets walls or a full column. The refusal tests compare against a
 * copy of the board taken beforehand, since a refused move must leave it unchanged.
 */
#include <gtest/gtest.h>

#include "board/board.h"
#include "support/board_text.h"

TEST(BoardModel, InitBoardHasWallBorderAndEmptyWell) {
  Board b;
  // Stale contents: a cell that initBoard skipped would keep code 3 and drop out of both counts
  // below.
  b.cells.fill(3);
  initBoard(b);
  int walls = 0, empty = 0;
  for (CellCode c : b.cells) {
    walls += c == Wall;
    empty += c == Empty;
  }
  EXPECT_EQ(walls, 38);
  EXPECT_EQ(empty, 90);
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 15; ++y) EXPECT_EQ(b.at(x, y), Empty);
}

TEST(BoardModel, PlacementTableHoldsExactlyTheValidPlacements) {
  int valid = 0;
  // Both ranges run past their valid ends, so columns and rotations outside them must be refused
  // too. Six columns by four rotations make 24, less Left in column 1 and Right in column 6, which
  // put the child in a wall: 22.
  for (int x = -1; x <= 8; ++x)
    for (int r = -1; r <= 4; ++r) valid += isValidPlacement(Move{x, r});
  EXPECT_EQ(valid, 22);
  for (Move m : PlacementTable) EXPECT_TRUE(isValidPlacement(m));
  EXPECT_EQ(PlacementTable[0], (Move{1, Down}));
  EXPECT_EQ(PlacementTable[10], (Move{5, Right}));
  EXPECT_EQ(PlacementTable[21], (Move{6, Left}));
}

TEST(BoardModel, TrialPlacementIntoWallsIsRefused) {
  for (Move m : {Move{1, Left}, Move{6, Right}}) {
    Board b;
    initBoard(b);
    const Board before = b;
    EXPECT_FALSE(trialPlacement(b, m, Red, Blue));
    EXPECT_EQ(b, before);
  }
}

TEST(BoardModel, TrialPlacementOnFullColumns) {
  const Board column12 = boardFromRows({"..R...", "..B...", "..R...", "..B...", "..R...", "..B...", "..R...",
                                        "..B...", "..R...", "..B...", "..R...", "..B..."});
  {  // Up: the axis stays in row 13, the child left in row 14 is deleted
    Board b = column12;
    EXPECT_TRUE(trialPlacement(b, Move{3, Up}, Yellow, Green));
    EXPECT_EQ(b.at(3, 13), Yellow);
    EXPECT_EQ(b.at(3, 14), Empty);
    EXPECT_EQ(blobCount(b), blobCount(column12) + 1);
  }
  {  // Down: the child cell (3, 12) is occupied
    Board b = column12;
    EXPECT_FALSE(trialPlacement(b, Move{3, Down}, Yellow, Green));
    EXPECT_EQ(b, column12);
  }
  {  // Right beside an empty column: the child falls to row 1
    Board b = column12;
    EXPECT_TRUE(trialPlacement(b, Move{3, Right}, Yellow, Green));
    EXPECT_EQ(b.at(3, 13), Yellow);
    EXPECT_EQ(b.at(4, 1), Green);
    EXPECT_EQ(b.at(4, 13), Empty);
  }
}
