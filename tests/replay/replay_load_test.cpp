/*
 * Loads replay files into games and compares the outcome with the live game, with a second load or
 * with the state before the attempt. Files come from saveReplay after live play, or from a
 * ReplayRecord filled by hand and written by saveRecord, which allows contents that play would not
 * leave. Several targets start in the middle of a chain, so a load that succeeds has to replace
 * board, score and step state, and one that is refused has to leave them alone. takeConsole
 * empties the captured text, so an expected output covers what was printed since the previous
 * call.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "board/chain.h"
#include "app/dropped_file.h"
#include "game/history.h"
#include "platform/kit.h"
#include "replay/replay_format.h"
#include "replay/replay_io.h"
#include "replay_fixture.h"
#include "support/board_text.h"

namespace fs = std::filesystem;

namespace {

// Counts upward from row 1 and stops at the first empty cell or after row 14, so a blob above a
// gap is not counted.
int columnHeight(const Board& b, int x) {
  int h = 0;
  while (h < 14 && b.at(x, h + 1) != Empty) ++h;
  return h;
}

int tallestColumn(const Board& b) {
  int tallest = 0;
  for (int x = 1; x <= 6; ++x) tallest = std::max(tallest, columnHeight(b, x));
  return tallest;
}

// A placement that fires if one does, else the one that keeps the well lowest, so that a
// long game never reaches the cells where a live drop and a rebuilt move differ.
Move lowPlacement(const GameState& g) {
  // Stays NoMove when trialPlacement refuses every entry of the table; the round-trip test asserts
  // that this does not happen.
  Move best = NoMove;
  int bestValue = INT_MIN;
  for (Move m : PlacementTable) {
    Board copy = g.board;
    if (!trialPlacement(copy, m, axisColorOf(g.sequence, g.moveIndex), childColorOf(g.sequence, g.moveIndex)))
      continue;
    ChainResult result;
    resolveChain(copy, result);
    // The height is measured after the chain has resolved, so cleared cells count in a placement's
    // favour. With a tallest column of 3, a placement scoring 40 gets 40 - 300 = -260 and one
    // scoring nothing gets -300.
    const int value = result.score - 100 * tallestColumn(copy);
    // On a tie the earlier entry of PlacementTable stays.
    if (value > bestValue) bestValue = value, best = m;
  }
  return best;
}

// The colours cycle through 1, 2, 3, 4, so the pairs alternate between (1, 2) and (3, 4). Filling
// in the placements is left to the caller.
ReplayRecord plainRecord(int moveCount) {
  ReplayRecord r;
  r.moveCount = moveCount;
  for (int i = 0; i < 256; ++i) r.sequence[i] = i % 4 + 1;
  return r;
}

void saveRecord(const std::string& path, const ReplayRecord& r) {
  const ReplayBytes bytes = writeReplay(r);
  writeFile(path, {bytes.begin(), bytes.end()});
}

// A game stopped in the middle of a chain.
void startChainingGame(GameState& g) {
  startSeededGame(g, 11);
  g.board = boardFromRows({"RRR..."});
  // The red axis lands in column 4 beside the reds of columns 1 to 3 and completes a group of
  // four. dropPair is called without playLive, which would run the chain to its end.
  g.sequence[0] = Red;
  g.pairX = 4;
  dropPair(g);
}

}  // namespace

TEST_F(ReplayTest, ProgramWrittenReplayLoadsBackTheSameGame) {
  GameState live;
  startSeededGame(live, 42);
  int chains = 0;
  for (int move = 0; move < 127; ++move) {
    const Move m = lowPlacement(live);
    ASSERT_NE(m, NoMove) << "move " << move;
    const int childColumn = m.x + childDx[m.r];
    // From a height of 11 an upright pair fills rows 12 and 13, so no child reaches row 14, where
    // live play and the rebuild can part.
    ASSERT_LE(std::max(columnHeight(live.board, m.x), columnHeight(live.board, childColumn)), 11)
        << "the test game grew too tall at move " << move;
    playLive(live, m);
    // history[move] holds the score before this move and history[move + 1] the score after it, so
    // a move that scored adds 1.
    chains += live.history[move + 1].totalScore > live.history[move].totalScore;
  }
  ASSERT_GT(chains, 10);  // the round trip covers scoring, not only stacking
  ASSERT_TRUE(saveReplay(live, console()));
  takeConsole();

  GameState loaded;
  startChainingGame(loaded);
  ASSERT_TRUE(loadReplay(loaded, "./replay/0000.rep", console()));
  EXPECT_EQ(takeConsole(), "./replay/0000.rep\nリプレイをロードしました.\n");
  EXPECT_TRUE(sameGame(loaded, live));

  // No move lies past the last one, so redo leaves the index at 127, and 127 undos then lead back
  // to the empty start.
  redoMove(loaded);
  EXPECT_EQ(loaded.moveIndex, 127);
  for (int i = 0; i < 127; ++i) undoMove(loaded);
  EXPECT_EQ(loaded.board, GameState().board);
  EXPECT_EQ(loaded.totalScore, 0);
}

TEST_F(ReplayTest, GameOfNoMovesLoadsAsTheSavedStart) {
  GameState saved;
  startSeededGame(saved, 8);
  ASSERT_TRUE(saveReplay(saved, console()));
  EXPECT_EQ(fileBytes("replay/0000.rep")[0], 0);

  GameState loaded;
  startChainingGame(loaded);
  ASSERT_TRUE(loadReplay(loaded, "replay/0000.rep", console()));
  EXPECT_TRUE(sameGame(loaded, saved));
}

TEST_F(ReplayTest, StaleSlotsPastTheCountChangeNothingRebuilt) {
  ReplayRecord zeros = plainRecord(3);
  const Move played[] = {{1, Up}, {2, Right}, {6, Down}};
  for (int k = 0; k < 3; ++k) zeros.moveX[k] = played[k].x, zeros.moveRotation[k] = played[k].r;
  ReplayRecord stale = zeros;
  // Slot 3 is a placement a pair can stand at, while slot 100 holds a column and rotation that no
  // move could have. Both lie past the count of 3, so the load accepts them.
  stale.moveX[3] = 5, stale.moveRotation[3] = Right;
  stale.moveX[4] = 2, stale.moveRotation[4] = Left;
  stale.moveX[100] = -3, stale.moveRotation[100] = 9;
  saveRecord("zeros.rep", zeros);
  saveRecord("stale.rep", stale);

  GameState a, b;
  ASSERT_TRUE(loadReplay(a, "zeros.rep", console()));
  ASSERT_TRUE(loadReplay(b, "stale.rep", console()));
  EXPECT_EQ(b.history[4].x, 2);  // kept as saved
  EXPECT_EQ(b.history[100].x, -3);

  // Redo reaches the slot just past the count: the saved placement, or the spawn for one
  // that no pair can stand at.
  undoMove(a), redoMove(a);
  undoMove(b), redoMove(b);
  EXPECT_EQ((Move{a.pairX, a.pairRotation}), (Move{SpawnColumn, Up}));
  EXPECT_EQ((Move{b.pairX, b.pairRotation}), (Move{5, Right}));

  // What remains to compare is the rebuilt game, so the expected differences are levelled first:
  // the pair in hand, the preview made from it and the slots from 3 on.
  b.pairX = a.pairX, b.pairRotation = a.pairRotation;
  updatePreview(b);
  for (int k = 3; k < 128; ++k) b.history[k].x = a.history[k].x, b.history[k].rotation = a.history[k].rotation;
  EXPECT_TRUE(sameGame(a, b));
}

TEST_F(ReplayTest, RebuildSkipsBlockedMovesAndDropsTheChildAboveAFullColumn) {
  // Column 1 is stacked to row 12 with three reds at the bottom; move 6 goes Up into it,
  // move 7 finds its start cell taken, and move 8 fires the reds, lowering column 1.
  ReplayRecord r = plainRecord(9);
  // Axis colour first, child second. The first six pairs fill column 1 from the bottom as R R R B
  // Y G B Y G B Y G, and the seventh puts its yellow axis in row 13 and loses its blue child.
  const CellCode pairs[9][2] = {{Red, Red},     {Red, Blue},    {Yellow, Green},
                                {Blue, Yellow}, {Green, Blue},  {Yellow, Green},
                                {Yellow, Blue}, {Green, Green}, {Green, Red}};
  for (int k = 0; k < 9; ++k) {
    r.sequence[2 * k] = pairs[k][0];
    r.sequence[2 * k + 1] = pairs[k][1];
    // The last pair goes Down in column 2: its red child lands in row 1 and joins the three reds,
    // with its green axis above it.
    r.moveX[k] = k < 8 ? 1 : 2;
    r.moveRotation[k] = k < 8 ? Up : Down;
  }
  saveRecord("columns.rep", r);

  GameState g;
  ASSERT_TRUE(loadReplay(g, "columns.rep", console()));
  EXPECT_EQ(g.history[7].board.at(1, 13), Yellow);
  EXPECT_EQ(g.history[7].board.at(1, 14), Empty);
  EXPECT_EQ(g.history[8].board, g.history[7].board);  // move 7 placed nothing
  // Column 1 loses three cells, so the yellow from row 13 ends in row 10; the green axis drops to
  // row 1 of column 2.
  EXPECT_EQ(g.board, boardFromRows({"Y.....", "G.....", "Y.....", "B.....", "G.....", "Y.....", "B.....",
                                    "G.....", "Y.....", "BG...."}));
  EXPECT_EQ(g.totalScore, 40);
  EXPECT_EQ(g.chainCount, 1);
  EXPECT_EQ(g.chainScore, 40);
  EXPECT_EQ(g.history[8].totalScore, 0);
  EXPECT_EQ(g.history[9].totalScore, 40);
  // The blocked move placed nothing but still counts and uses up its pair.
  EXPECT_EQ(g.moveIndex, 9);
  EXPECT_EQ(g.redoLimit, 9);
}

TEST_F(ReplayTest, LoadingDuringAChainStopsIt) {
  saveRecord("game.rep", plainRecord(0));
  GameState g;
  startChainingGame(g);
  ASSERT_EQ(g.stepState, VanishWait);
  ASSERT_TRUE(loadReplay(g, "game.rep", console()));

  GameState fresh;
  ASSERT_TRUE(loadReplay(fresh, "game.rep", console()));
  EXPECT_TRUE(sameGame(g, fresh));
  EXPECT_EQ(g.stepState, Control);
  EXPECT_EQ(g.stepTimer, 0);
}

TEST_F(ReplayTest, BadFilesLeaveTheGameAsItWas) {
  using Bytes = std::vector<std::uint8_t>;
  ReplayRecord good = plainRecord(2);
  good.moveX[0] = 1, good.moveX[1] = 4;
  const ReplayBytes goodBytes = writeReplay(good);
  // The count is at offset 0, the colours at 1 to 256, and move k, from 0, has its column at 257 +
  // 2k and its rotation at 258 + 2k. Offset 259 is thus the second move's column; the messages
  // count moves from 1.
  const auto spoiled = [&](std::size_t offset, std::uint8_t value) {
    Bytes b(goodBytes.begin(), goodBytes.end());
    b[offset] = value;
    return b;
  };
  struct Case {
    const char* name;
    Bytes bytes;
    const char* reasonPart;
  };
  // The count is read as a signed byte, so 0xF0 gives 240 - 256 = -16. The short case has 512 of
  // the 513 bytes.
  const Case cases[] = {
      {"short", Bytes(goodBytes.begin(), goodBytes.end() - 1), "短すぎます"},
      {"count", spoiled(0, 0xF0), "手数 -16"},
      {"colour", spoiled(200, 7), "の色 7"},
      {"column", spoiled(259, 9), "2手目の列 9"},
      {"rotation", spoiled(258, 5), "1手目の回転 5"},
  };

  GameState g;
  startChainingGame(g);
  const GameState before = g;
  for (const Case& c : cases) {
    const std::string path = std::string("bad-") + c.name + ".rep";
    writeFile(path, c.bytes);
    EXPECT_FALSE(loadReplay(g, path, console())) << c.name;
    EXPECT_TRUE(sameGame(g, before)) << c.name;
    const std::string out = takeConsole();
    // A search limited to position 0 can match only at the start, so this tests that the output
    // begins with the path and the refusal.
    EXPECT_EQ(out.rfind(path + "\nリプレイをロードできませんでした: ", 0), 0u) << out;
    EXPECT_NE(out.find(c.reasonPart), std::string::npos) << out;
  }

  EXPECT_TRUE(sameGame(g, before));
}

TEST_F(ReplayTest, BytesPastTheReplayAreIgnored) {
  ReplayRecord record = plainRecord(1);
  record.moveX[0] = 2;
  const ReplayBytes replay = writeReplay(record);
  std::vector<std::uint8_t> bytes(replay.begin(), replay.end());
  bytes.resize(1 << 20, 0xFF);  // far past any limit a text file gets
  writeFile("long.rep", bytes);
  GameState g;
  EXPECT_TRUE(loadReplay(g, "long.rep", console()));
  EXPECT_EQ(takeConsole(), "long.rep\nリプレイをロードしました.\n");
  EXPECT_EQ(g.moveIndex, 1);
}

// Whatever is at the name, the load answers at once with the reason and the game stays as
// it was: nothing waits for a FIFO's writer or reads a device to its end.
TEST_F(ReplayTest, NamesThatAreNoReplayFileAreRefusedAtOnce) {
  fs::create_directory("folder.rep");
  ASSERT_EQ(mkfifo("fifo.rep", 0600), 0);
  struct Case {
    std::string path;
    std::string message;
  };
  // The reason for the missing file is built with strerror because its wording belongs to the C
  // library.
  const Case cases[] = {
      {"missing.rep", "オープンに失敗:missing.rep\nリプレイをロードできませんでした: 開けません (" +
                          std::string(std::strerror(ENOENT)) + ")\n"},
      {"folder.rep",
       "folder.rep\nリプレイをロードできませんでした: 通常のファイルではありません (フォルダ)\n"},
      {"fifo.rep", "fifo.rep\nリプレイをロードできませんでした: 通常のファイルではありません (FIFO)\n"},
      {"/dev/zero", "/dev/zero\nリプレイをロードできませんでした: 通常のファイルではありません (デバイス)\n"},
      {"", "\nリプレイをロードできませんでした: ファイル名がありません\n"},
  };
  GameState g;
  startChainingGame(g);
  const GameState before = g;
  for (const Case& c : cases) {
    EXPECT_FALSE(loadReplay(g, c.path, console())) << c.path;
    EXPECT_EQ(takeConsole(), c.message);
    EXPECT_TRUE(sameGame(g, before)) << c.path;
  }
}

TEST_F(ReplayTest, DroppedFileLoadsTheLatestOfADrop) {
  ASSERT_EQ(kit::startOffscreen(), 0);
  // The files hold 0 and 1 moves, so moveIndex tells which one was loaded.
  saveRecord("first.rep", plainRecord(0));
  ReplayRecord second = plainRecord(1);
  second.moveX[0] = 2;
  saveRecord("second.rep", second);

  GameState g;
  pollDroppedFile(g, console());
  EXPECT_EQ(takeConsole(), "");
  kit::scriptDrop("first.rep");
  kit::scriptDrop("second.rep");
  pollDroppedFile(g, console());
  EXPECT_EQ(takeConsole(), "second.rep\nリプレイをロードしました.\n");
  EXPECT_EQ(g.moveIndex, 1);
  pollDroppedFile(g, console());  // the rest of the drop was forgotten
  EXPECT_EQ(takeConsole(), "");
  kit::shutdown();
}
