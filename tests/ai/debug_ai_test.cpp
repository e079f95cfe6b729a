#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ai/builtin/ais.h"
#include "ai_test_support.h"
#include "support/board_text.h"

namespace {
std::string runDebug(const Board& board) {
  ConsoleCapture capture;
  EXPECT_EQ(AiDebug(board, uniformSequence(Red, Blue), 1, capture.console()), NoMove);
  return capture.text();
}

// The lines that are bare numbers, in order.
std::vector<std::string> numberLines(const std::string& text) {
  std::vector<std::string> numbers;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(line);
  return numbers;
}
}  // namespace

TEST(DebugAi, EmptyBoardOnlyReportsNoFire) { EXPECT_EQ(runDebug(emptyBoard()), "発火不可\n"); }

TEST(DebugAi, ThreeRedsFireOnTopAndBesideInColumnOrder) {
  const Board board = boardFromRows({"R.....", "R.....", "R....."});
  Board onTop = board;
  onTop.at(1, 4) = Red;
  Board beside = board;
  beside.at(2, 1) = Red;
  EXPECT_EQ(runDebug(board), dumpText(onTop) + "104\n" + dumpText(beside) + "104\n" + "発火不可\n");
}

// 100 per step, erased blobs weighted by step number, n x n for each group of n left over.
TEST(DebugAi, FigureCountsStepsWeightedErasuresAndLeftoverGroups) {
  const Board board = boardFromRows({
      "B.....",
      "R.....",
      "RB....",
      "RBB...",
  });
  // Red on column 2: a two-step chain, 200 + 1 x 4 + 2 x 4, nothing left.
  // Blue on columns 2, 3 and 4: one step of four, 100 + 4, then reds (3 x 3) and a blue (1) remain.
  const std::string text = runDebug(board);
  EXPECT_EQ(numberLines(text), (std::vector<std::string>{"212", "114", "114", "114"}));
  EXPECT_TRUE(text.ends_with("\n114\n発火不可\n"));
}

TEST(DebugAi, TrialBlobFillsTheFirstGapAboveTheUnbrokenStack) {
  Board board = boardFromRows({"R.....", "......", "R.....", "R....."});
  Board filled = board;
  filled.at(1, 3) = Red;
  EXPECT_EQ(runDebug(board), dumpText(filled) + "104\n" + "発火不可\n");
}
