// Moves whose child would stand in a wall load, place nothing and still count; undo and redo
// never put the pair there, so no drop writes into a wall.
#include "game/history.h"
#include "replay/replay_format.h"
#include "replay/replay_io.h"
#include "replay_fixture.h"
#include "support/board_text.h"

namespace {

// Pair k is (1 + 2k mod 4, 2 + 2k mod 4): red under blue, yellow under green, and so on.
// Moves 2 and 3 put the child in the left and the right wall.
ReplayRecord wallChildRecord() {
  ReplayRecord r;
  r.moveCount = 4;
  for (int i = 0; i < 256; ++i) r.sequence[i] = i % 4 + 1;
  const Move moves[] = {{3, Up}, {1, Left}, {6, Right}, {2, Down}};
  for (int k = 0; k < 4; ++k) r.moveX[k] = moves[k].x, r.moveRotation[k] = moves[k].r;
  return r;
}

void saveRecord(const std::string& path, const ReplayRecord& r) {
  const ReplayBytes bytes = writeReplay(r);
  writeFile(path, {bytes.begin(), bytes.end()});
}

::testing::AssertionResult wallsIntact(const Board& b) {
  for (int y = 0; y < BoardRows; ++y)
    for (int x : {0, BoardColumns - 1})
      if (b.at(x, y) != Wall) return ::testing::AssertionFailure() << "wall cell (" << x << "," << y << ")";
  for (int x = 0; x < BoardColumns; ++x)
    if (b.at(x, 0) != Wall) return ::testing::AssertionFailure() << "floor cell (" << x << ",0)";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(ReplayTest, WallChildMovesLoadPlaceNothingAndStillCount) {
  saveRecord("walls.rep", wallChildRecord());
  GameState g;
  ASSERT_TRUE(loadReplay(g, "walls.rep", console()));
  EXPECT_EQ(takeConsole(), "walls.rep\nリプレイをロードしました.\n");
  const Board afterFirst = boardFromRows({"..B...", "..R..."});
  EXPECT_EQ(g.history[1].board, afterFirst);
  EXPECT_EQ(g.history[2].board, afterFirst);
  EXPECT_EQ(g.history[3].board, afterFirst);
  // Move 4 is played with pair 3, so the two wall moves used up pairs 1 and 2.
  EXPECT_EQ(g.board, boardFromRows({".YB...", ".GR..."}));
  EXPECT_EQ(g.moveIndex, 4);
  EXPECT_EQ(g.redoLimit, 4);
  EXPECT_EQ(g.totalScore, 0);
  EXPECT_EQ(g.history[1].x, 1);  // the slots stay as recorded
  EXPECT_EQ(g.history[2].rotation, Right);
  EXPECT_EQ(g.sequence[2 * currentPair(g)], Red);  // pair 4 is current
}

TEST_F(ReplayTest, WallChildMovesAddNothingToALaterChain) {
  // Two reds in column 1; the red pair turned Left there places nothing, so the red pair in
  // column 2 makes a group of exactly four (40 points, where five would score 100).
  ReplayRecord r = wallChildRecord();
  r.moveCount = 3;
  r.sequence[0] = Red, r.sequence[1] = Red;
  r.sequence[2] = Red, r.sequence[3] = Red;
  r.sequence[4] = Red, r.sequence[5] = Red;
  r.moveX[0] = 1, r.moveRotation[0] = Up;
  r.moveX[1] = 1, r.moveRotation[1] = Left;
  r.moveX[2] = 2, r.moveRotation[2] = Up;
  saveRecord("fire.rep", r);
  GameState g;
  ASSERT_TRUE(loadReplay(g, "fire.rep", console()));
  EXPECT_EQ(g.history[2].totalScore, 0);
  EXPECT_EQ(g.history[3].totalScore, 40);
  EXPECT_EQ(g.chainCount, 1);
  EXPECT_EQ(g.board, boardFromRows({"......"}));
}

TEST_F(ReplayTest, UndoAndRedoShowTheSpawnForAWallMoveAndDropsKeepTheWalls) {
  saveRecord("walls.rep", wallChildRecord());
  GameState g;
  ASSERT_TRUE(loadReplay(g, "walls.rep", console()));

  undoMove(g);  // to move 4, a placement a pair can stand at
  EXPECT_EQ((Move{g.pairX, g.pairRotation}), (Move{2, Down}));
  undoMove(g);  // move 3: child in the right wall
  EXPECT_EQ((Move{g.pairX, g.pairRotation}), (Move{SpawnColumn, Up}));
  undoMove(g);  // move 2: child in the left wall
  EXPECT_EQ((Move{g.pairX, g.pairRotation}), (Move{SpawnColumn, Up}));
  playLive(g, Move{g.pairX, g.pairRotation});
  EXPECT_TRUE(wallsIntact(g.board));
  EXPECT_TRUE(wallsIntact(g.previewBoard));

  GameState h;
  ASSERT_TRUE(loadReplay(h, "walls.rep", console()));
  undoMove(h), undoMove(h), undoMove(h), undoMove(h);
  redoMove(h);
  redoMove(h);  // to move 3
  EXPECT_EQ((Move{h.pairX, h.pairRotation}), (Move{SpawnColumn, Up}));
  playLive(h, Move{h.pairX, h.pairRotation});
  EXPECT_TRUE(wallsIntact(h.board));
}
