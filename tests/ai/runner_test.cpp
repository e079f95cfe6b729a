/*
 * Runs built-in AIs through runAi on a prepared game and checks the printed text, the returned
 * move and the state left behind. A valid move sets the pair's column and rotation, an invalid one
 * leaves them alone, and in both cases the preview must match the final state. The AI is given the
 * sequence from the pair in play onwards, wrapping at its end.
 */
#include "ai/runner.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ai/registry.h"
#include "ai_test_support.h"
#include "game/turn.h"

namespace {
constexpr int AiTest2Number = 5;
constexpr int AiDebugNumber = 6;
constexpr int AiOpeningNumber = 7;

// A game in Control with the pair at column 6 lying left, and a stale preview.
GameState gameWithPairAtSixLeft() {
  GameState g;
  g.sequence = uniformSequence(Yellow, Green);
  g.moveIndex = 3;
  g.pairX = 6;
  g.pairRotation = Left;
  g.totalScore = 1234;
  g.previewScore = -7;
  g.previewChainCount = -7;
  g.previewBoard.at(2, 2) = Garbage;
  return g;
}

// Builds a regular expression for the whole output, with any number as the elapsed time and the
// AI's own lines between the runner's. The arguments go in unescaped, so they must hold no special
// characters.
std::string runLines(const char* name, const char* ownLines, const char* result) {
  return std::string("> 計算開始 : ") + name + "\n" + ownLines + "> 計算終了 \\([0-9]+ ms\\) \n> Result:\\(" +
         result + "\\)\n";
}

// Everything the runner may change is the pair's column and rotation and the preview.
void expectOnlyPairAndPreviewChanged(const GameState& before, const GameState& after) {
  EXPECT_EQ(after.board, before.board);
  EXPECT_EQ(after.sequence, before.sequence);
  EXPECT_EQ(after.pairY, before.pairY);
  EXPECT_EQ(after.moveIndex, before.moveIndex);
  EXPECT_EQ(after.totalScore, before.totalScore);
  EXPECT_EQ(after.stepState, before.stepState);
  EXPECT_TRUE(after.history == before.history);

  // Recomputing the preview on a copy of the final state must change nothing, which catches a
  // preview left stale or taken before the pair moved.
  GameState expected = after;
  updatePreview(expected);
  EXPECT_EQ(after.previewBoard, expected.previewBoard);
  EXPECT_EQ(after.previewScore, expected.previewScore);
  EXPECT_EQ(after.previewChainCount, expected.previewChainCount);
}
}  // namespace

TEST(Runner, InvalidResultsArePrintedAndLeaveThePairWhereItWas) {
  AiRegistry ais;
  struct Case {
    int number;
    const char* name;
    const char* ownLines;
    const char* result;
    Move expected;
  };
  // In (1, -1) the column alone would be valid, yet the pair must stay at column 6. The numbers
  // BuiltinAiCount and -1 select no AI, so the name is "-" and no lines come between the runner's
  // own.
  const Case cases[] = {
      {AiTest2Number, "test2", "発火不可\n", "1,-1", {1, -1}},
      {AiDebugNumber, "debug", "発火不可\n", "-1,-1", NoMove},
      {BuiltinAiCount, "-", "", "-1,-1", NoMove},
      {-1, "-", "", "-1,-1", NoMove},
  };
  for (const Case& c : cases) {
    GameState g = gameWithPairAtSixLeft();
    const GameState before = g;
    ConsoleCapture capture;
    EXPECT_EQ(runAi(g, ais, c.number, capture.console()).move, c.expected) << c.name;
    EXPECT_TRUE(std::regex_match(capture.text(), std::regex(runLines(c.name, c.ownLines, c.result))))
        << capture.text();
    EXPECT_EQ(g.pairX, 6);
    EXPECT_EQ(g.pairRotation, Left);
    expectOnlyPairAndPreviewChanged(before, g);
  }
}

TEST(Runner, ValidResultMovesThePairWithoutTestingItsCells) {
  AiRegistry ais;
  GameState g = gameWithPairAtSixLeft();
  // The target column is full, so a runner that tested the cells would leave the pair at column 6.
  for (int y = 1; y <= 14; ++y) g.board.at(1, y) = Garbage;  // "pm" answers (1, Up) here
  const GameState before = g;
  ConsoleCapture capture;
  EXPECT_EQ(runAi(g, ais, AiOpeningNumber, capture.console()).move, (Move{1, Up}));
  EXPECT_TRUE(std::regex_match(capture.text(), std::regex(runLines("pm", "", "1,0")))) << capture.text();
  EXPECT_EQ(g.pairX, 1);
  EXPECT_EQ(g.pairRotation, Up);
  expectOnlyPairAndPreviewChanged(before, g);
}

TEST(Runner, TheAiSeesTheSequenceFromTheCurrentPair) {
  AiRegistry ais;
  // "pm" on an empty board answers (2, Right) for a red pair followed by a blue pair, and
  // (2, Up) for the (Yellow, Green) pairs everywhere else in the sequence.
  struct Case {
    int moveIndex;
    int currentPair;
  };
  // Reading one pair too early would give Yellow-Green then Red-Red and (2, Down); one too late,
  // Blue-Blue then Yellow-Green and (1, Up).
  const Case cases[] = {
      {5, 5}, {127, 127} /* pair 1 wraps to pair 0 */, {128, 0} /* move 128 plays pair 0 */};
  for (const Case& c : cases) {
    GameState g = gameWithPairAtSixLeft();
    g.moveIndex = c.moveIndex;
    setPair(g.sequence, c.currentPair, Red, Red);
    setPair(g.sequence, (c.currentPair + 1) % SequencePairs, Blue, Blue);
    ConsoleCapture capture;
    EXPECT_EQ(runAi(g, ais, AiOpeningNumber, capture.console()).move, (Move{2, Right})) << c.moveIndex;
    EXPECT_EQ(g.pairX, 2);
    EXPECT_EQ(g.pairRotation, Right);
  }
}
