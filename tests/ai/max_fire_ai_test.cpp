#include <gtest/gtest.h>

#include <string>

#include "ai/builtin/ais.h"
#include "ai_test_support.h"
#include "support/board_text.h"

namespace {
struct AiRun {
  Move result;
  std::string text;
};

AiRun run(AiFunction ai, const Board& board, const NextSequence& next) {
  ConsoleCapture capture;
  const Move result = ai(board, next, 1, capture.console());
  return {result, capture.text()};
}

// Column 1 filled to row 12 with alternating red and blue, four greens in column 6: the
// greens fire whatever is placed, and column 1 takes no Down placement.
Board firingBoardWithFullFirstColumn() {
  Board b = emptyBoard();
  for (int y = 1; y <= 12; ++y) b.at(1, y) = y % 2 ? Red : Blue;
  for (int y = 1; y <= 4; ++y) b.at(6, y) = Green;
  return b;
}
}  // namespace

TEST(MaxFireAi, EmptyBoardReportsNoFire) {
  const AiRun r = run(AiMaxFire, emptyBoard(), uniformSequence(Red, Blue));
  EXPECT_EQ(r.result, NoMove);
  EXPECT_EQ(r.text, "発火不可\n");
}

TEST(MaxFireAi, PrintsEveryImprovementAndKeepsTheEarliestOfEqualScores) {
  const Board board = boardFromRows({"R.....", "R.....", "R.R..."});
  NextSequence next = uniformSequence(Red, Blue);
  // (2, Down) joins four reds for 40; (1, Right) later ties; (2, Right) joins five for 100,
  // and (2, Up) and (2, Left) later tie with it.
  Board four = board;
  four.at(2, 1) = Blue;
  four.at(2, 2) = Red;
  Board five = board;
  five.at(2, 1) = Red;
  five.at(3, 2) = Blue;
  const AiRun r = run(AiMaxFire, board, next);
  EXPECT_EQ(r.text, dumpText(four) + "score:40\n" + dumpText(five) + "score:100\n");
  EXPECT_EQ(r.result, (Move{2, Right}));
}

TEST(MaxFireAi, JudgesAPlacementThatCannotBeMadeOnTheUnchangedBoard) {
  const Board board = firingBoardWithFullFirstColumn();
  const AiRun r = run(AiMaxFire, board, uniformSequence(Yellow, Yellow));
  EXPECT_EQ(r.result, (Move{1, Down}));
  EXPECT_EQ(r.text, dumpText(board) + "score:40\n");
}

TEST(MaxFireAheadAi, TwoOneColourPairsFireUnderTheFirstEntry) {
  NextSequence next = uniformSequence(Blue, Green);
  setPair(next, 0, Red, Red);
  setPair(next, 1, Red, Red);
  const AiRun r = run(AiMaxFireAhead, emptyBoard(), next);
  std::string expected;
  for (int y = 13; y >= 5; --y) expected += "■　　　　　　■\n";
  for (int y = 4; y >= 1; --y) expected += "■○　　　　　■\n";
  expected += "■■■■■■■■\n40\n";
  EXPECT_EQ(r.text, expected);
  EXPECT_EQ(r.result, (Move{1, Down}));
}

TEST(MaxFireAheadAi, SkipsPlacementsThatCannotBeMade) {
  // Later greens can only tie with the four already standing.
  NextSequence next = uniformSequence(Green, Green);
  setPair(next, 0, Yellow, Yellow);
  const Board board = firingBoardWithFullFirstColumn();
  Board placed = board;
  placed.at(2, 1) = placed.at(2, 2) = Yellow;
  const AiRun r = run(AiMaxFireAhead, board, next);
  EXPECT_EQ(r.result, (Move{2, Down}));
  EXPECT_EQ(r.text, dumpText(placed) + "40\n");
}

TEST(MaxFireAheadAi, SearchesNoDeeperBelowAFilledColumnThreeRowTwelve) {
  // Pair 1 would fire on the two reds of column 1, but only if the search reaches it.
  NextSequence next = uniformSequence(Blue, Green);
  setPair(next, 1, Red, Red);
  Board board = emptyBoard();
  board.at(1, 1) = board.at(1, 2) = Red;
  for (int y = 1; y <= 11; ++y) board.at(3, y) = Garbage;

  const AiRun reached = run(AiMaxFireAhead, board, next);
  EXPECT_EQ(reached.result, (Move{1, Down}));
  EXPECT_TRUE(reached.text.ends_with("\n40\n"));

  board.at(3, 12) = Garbage;
  const AiRun cut = run(AiMaxFireAhead, board, next);
  EXPECT_EQ(cut.result, NoMove);
  EXPECT_EQ(cut.text, "発火不可\n");
}
