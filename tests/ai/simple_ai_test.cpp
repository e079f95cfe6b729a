#include "ai/builtin/simple_ai.h"

#include <gtest/gtest.h>

#include <string>

#include "ai/builtin/ais.h"
#include "search_test_support.h"

TEST(EvaluateSimple, ValuesShapeAndPotentialAndLeavesTheBoardAsItWas) {
  struct Case {
    const char* name;
    Board board;
    int value;
  };
  Board empty;
  initBoard(empty);
  const Case cases[] = {
      {"empty board: shape 300", empty, 300},
      {"heights 2 1 0 0 1 2: full shape", garbageColumns({2, 1, 0, 0, 1, 2}), 500},
      {"heights 1 0 0 0 0 1", garbageColumns({1, 0, 0, 0, 0, 1}), 400},
      {"three reds stacked: 250 + 104", boardFromRows({"R.....", "R.....", "R....."}), 354},
      // The blue pair left after the red four adds its size once per blob: 2 x 2.
      {"residue counted per blob: 150 + 104 + 4", boardFromRows({"R.....", "R..B..", "R..B.."}), 258},
      // A red on (2, 3) fires four reds; the blue from (1, 4) falls and completes four blues:
      // 200 + 1 x 4 + 2 x 4, on a shape of 150.
      {"two-step potential", boardFromRows({"B.....", "R.....", "RB....", "RBB..."}), 362},
  };
  for (const Case& c : cases) {
    Board b = c.board;
    EXPECT_EQ(EvaluateSimple(b), c.value) << c.name;
    EXPECT_EQ(b, c.board) << c.name;
  }
}

TEST(SearchSimple, TiesGoToTheBoardReachedFirst) {
  // Two reds on an empty board: (1, Down), (6, Down), (1, Right) and (5, Right) all give 300.
  Board empty;
  initBoard(empty);
  SimpleSearchRecord record;
  SearchSimple(empty, sequenceOf({{Red, Red}, {Blue, Blue}}), 0, 0, record);
  EXPECT_EQ(record.bestValue, 300);
  EXPECT_EQ(record.bestFirstMove, (Move{1, Down}));
}

TEST(SearchSimple, JudgesABoardBeforeTheBoardsBelowIt) {
  // With the blue pair, (1, Down) then (6, Down) is worth 300 too, but the red pair alone
  // was judged first and keeps its board.
  Board empty;
  initBoard(empty);
  SimpleSearchRecord record;
  SearchSimple(empty, sequenceOf({{Red, Red}, {Blue, Blue}}), 0, 1, record);
  EXPECT_EQ(record.bestValue, 300);
  EXPECT_EQ(record.bestFirstMove, (Move{1, Down}));
  EXPECT_EQ(record.bestBoard, boardFromRows({"R.....", "R....."}));
}

namespace {
// Garbage to row 11 everywhere, and row 12 holding three reds from (3, 12): (3, 12) is filled
// unless a red at (2, 12) or (6, 12) sets off the four.
Board crossFilledBoard(CellCode rightmost) {
  Board b = garbageColumns({11, 11, 11, 11, 11, 11});
  b.at(3, 12) = Red;
  b.at(4, 12) = Red;
  b.at(5, 12) = rightmost;
  return b;
}
}  // namespace

TEST(AiSimple, JudgesOnlyBoardsWhoseCrossCellIsEmptyAfterTheChain) {
  ConsoleCapture capture;
  const Move move =
      AiSimple(crossFilledBoard(Red), sequenceOf({{Red, Blue}, {Yellow, Green}}), 1, capture.console());
  const Move firing[] = {{2, Right}, {2, Up}, {6, Up}, {2, Left}, {6, Left}};
  EXPECT_NE(std::find(std::begin(firing), std::end(firing), move), std::end(firing))
      << move.x << "," << move.r;

  // The best board as it was before its chain, then the value alone.
  const std::vector<std::string> lines = linesOf(capture.text());
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[13], "■■■■■■■■");
  EXPECT_GT(std::stoi(lines[14]), 0);
}

TEST(AiSimple, ReportsNoFireWhenEveryPlacementKeepsTheCrossCellFilled) {
  ConsoleCapture capture;
  EXPECT_EQ(
      AiSimple(crossFilledBoard(Blue), sequenceOf({{Red, Blue}, {Yellow, Green}}), 1, capture.console()),
      NoMove);
  EXPECT_EQ(capture.text(), "発火不可\n");
}
