// A saved replay that would not give the game back warns and keeps the position beside it.
#include <filesystem>

#include "position/position_file.h"
#include "position/position_game.h"
#include "replay/replay_io.h"
#include "replay/replay_rebuild.h"
#include "replay_fixture.h"
#include "support/board_text.h"

namespace fs = std::filesystem;

namespace {

// Column 3 stacked by Up drops of pairs that never make a group: six fill rows 1..12, the
// seventh leaves its child in row 14, and the eighth is dropped onto the seventh's blob.
void stackColumnThree(GameState& g, int moves) {
  for (int k = 0; k < 2 * moves; ++k) g.sequence[k] = k % 4 + 1;
  for (int move = 0; move < moves; ++move) playLive(g, Move{3, Up});
}

std::string fileText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = fileBytes(path);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST_F(ReplayTest, PlainGameSavesNoPosition) {
  GameState g;
  startSeededGame(g, 5);
  stackColumnThree(g, 7);  // the child in row 14 went without a chain: the rebuild agrees
  EXPECT_EQ(firstRebuildMismatch(g), 0);
  ASSERT_TRUE(saveReplay(g, console()));
  EXPECT_EQ(takeConsole(), "replayフォルダを作成しました\n./replay/0000.rep\nリプレイを保存しました.\n");
  EXPECT_FALSE(fs::exists("replay/0000.txt"));
}

TEST_F(ReplayTest, EditedBoardWarnsAndKeepsThePositionBesideTheReplay) {
  GameState g;
  startSeededGame(g, 5);
  stackColumnThree(g, 2);
  g.board.at(5, 1) = Garbage;  // as the mouse edit does it
  g.history[g.moveIndex].board = g.board;
  g.boardEdited = true;
  ASSERT_TRUE(saveReplay(g, console()));
  const std::string out = takeConsole();
  EXPECT_NE(
      out.find(
          "./replay/0000.rep\nリプレイを保存しました.\n注意: マウスでの盤面の編集はリプレイに保存されません"),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("./replay/0000.txt\n局面を保存しました.\n"), std::string::npos) << out;
  EXPECT_EQ(fileBytes("replay/0000.rep").size(), ReplayFileSize);

  Position kept;
  std::string error;
  ASSERT_TRUE(parsePosition(fileText("replay/0000.txt"), kept, error)) << error;
  EXPECT_EQ(kept.board, g.board);
  EXPECT_EQ(kept.sequence, rotatedSequence(g.sequence, currentPair(g)));

  // A second save gets the next number for both files; a name taken beside it is reported.
  fs::create_directory("replay/0001.txt");
  ASSERT_TRUE(saveReplay(g, console()));
  EXPECT_NE(takeConsole().find("./replay/0001.txt\n局面を保存できませんでした: "), std::string::npos);
  EXPECT_TRUE(fs::exists("replay/0001.rep"));
}

TEST_F(ReplayTest, MoveThatRebuildsDifferentlyIsNamedAndThePositionKept) {
  GameState g;
  startSeededGame(g, 5);
  stackColumnThree(g, 8);  // move 8 went onto the blob of move 7 at (3, 13)
  EXPECT_EQ(firstRebuildMismatch(g), 8);
  ASSERT_TRUE(saveReplay(g, console()));
  const std::string out = takeConsole();
  EXPECT_NE(out.find("注意: 8手目はリプレイでは遊んだときと違う結果になります"), std::string::npos) << out;
  EXPECT_TRUE(fs::exists("replay/0000.txt"));
}

TEST_F(ReplayTest, GameFromALoadedPositionWarnsThatItsBoardIsNotStored) {
  Position p;
  std::string error;
  ASSERT_TRUE(parsePosition("RRB...\nnext:\nGY\n", p, error)) << error;
  GameState g;
  startGameFromPosition(g, p);
  ASSERT_TRUE(saveReplay(g, console()));
  EXPECT_NE(takeConsole().find("注意: ロードした局面の盤面はリプレイに保存されません"), std::string::npos);
  EXPECT_TRUE(fs::exists("replay/0000.txt"));
}

TEST_F(ReplayTest, ChildLeftInRow14ThatAChainBringsDownRebuildsDifferently) {
  // Column 3 is full to row 12 and a group of four reds is ready at its foot. The pair goes
  // Up over column 3: live, its child waits in row 14 and falls with the column when the reds
  // vanish; a replay drops that child before the fire test.
  Position p;
  std::string error;
  ASSERT_TRUE(
      parsePosition("..G...\n..Y...\n..B...\n..G...\n..Y...\n..B...\n..G...\n..Y...\n..B...\n"
                    "..R...\n..R...\n.RR...\nnext:\nYB\n",
                    p, error))
      << error;
  GameState g;
  startGameFromPosition(g, p);
  playLive(g, Move{3, Up});
  EXPECT_EQ(g.board.at(3, 10), Yellow);
  EXPECT_EQ(g.board.at(3, 11), Blue);
  EXPECT_EQ(firstRebuildMismatch(g), 1);
}

TEST_F(ReplayTest, SavedWhileAChainPlaysKeepsThePositionBeforeThePairInPlay) {
  // A position game whose next pair sets off a group: S pressed mid-chain records the moves
  // before that pair, and the position kept beside the replay stands at the same point.
  Position p;
  std::string error;
  ASSERT_TRUE(parsePosition("R.....\nR.....\nnext:\nRR GB\n", p, error)) << error;
  GameState g;
  startGameFromPosition(g, p);
  const Board before = g.board;
  g.pairX = 1;
  dropPair(g);
  ASSERT_EQ(g.stepState, VanishWait);
  ASSERT_TRUE(saveReplay(g, console()));
  EXPECT_NE(takeConsole().find("./replay/0000.txt\n局面を保存しました.\n"), std::string::npos);

  Position kept;
  ASSERT_TRUE(parsePosition(fileText("replay/0000.txt"), kept, error)) << error;
  EXPECT_EQ(kept.board, before);
  EXPECT_EQ(kept.sequence, rotatedSequence(g.sequence, currentPair(g)));
}
