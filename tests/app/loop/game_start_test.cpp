// The start of a game: the sequence from the real random device, and which fields
// initialise and retry reset, rebuild or keep.
#include <gtest/gtest.h>

#include <array>

#include "ai/registry.h"
#include "game/game_state.h"
#include "game/sequence.h"

namespace {

int blobCount(const Board& b) {
  int n = 0;
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 14; ++y) n += b.at(x, y) != Empty;
  return n;
}

TEST(SequenceFromRandomDevice, EachColour64TimesFirstTwoPairsAtMostThreeColoursAndShuffled) {
  constexpr int Draws = 2000;
  std::array<int, 5> lastEntry{};
  for (int draw = 0; draw < Draws; ++draw) {
    NextSequence s{};
    generateSequence(s);
    std::array<int, 8> counts{};
    for (CellCode c : s) counts.at(c) += 1;
    ASSERT_EQ(counts[Red], 64);
    ASSERT_EQ(counts[Blue], 64);
    ASSERT_EQ(counts[Yellow], 64);
    ASSERT_EQ(counts[Green], 64);
    unsigned firstColors = 0;
    for (int n = 0; n < 4; ++n) firstColors |= 1u << (s[n] - 1);
    ASSERT_NE(firstColors, 0b1111u) << "draw " << draw;
    lastEntry[s[255]] += 1;
  }
  // The last entry is drawn uniformly: about 500 of each colour, never near all or none.
  for (CellCode c : {Red, Blue, Yellow, Green}) {
    EXPECT_GT(lastEntry[c], 380) << c;
    EXPECT_LT(lastEntry[c], 620) << c;
  }
}

// A game part-way through, with every field away from its starting value.
GameState playedGame() {
  GameState g;
  initialiseGame(g);
  for (int m = 1; m <= 3; ++m) {
    g.history[m].x = m;
    g.history[m].rotation = Right;
    g.history[m].board.at(m, 1) = Red;
    g.history[m].totalScore = 40 * m;
  }
  g.history[0].board.at(6, 1) = Blue;
  g.board.at(1, 1) = Green;
  g.sequence[0] = Red;
  g.sequence[1] = Red;
  g.pairX = 5;
  g.pairRotation = Left;
  g.moveIndex = 3;
  g.redoLimit = 3;
  g.stepState = VanishWait;
  g.stepTimer = 9;
  g.chainCount = 2;
  g.chainScore = 360;
  g.totalScore = 400;
  g.previewChainCount = 5;
  g.previewScore = 999;
  return g;
}

TEST(GameStart, InitialiseResetsTheGame) {
  GameState g = playedGame();
  initialiseGame(g);
  EXPECT_EQ(blobCount(g.board), 0);
  EXPECT_EQ(g.board.at(0, 1), Wall);
  EXPECT_EQ(g.pairX, 3);
  EXPECT_EQ(g.pairY, 13);
  EXPECT_EQ(g.pairRotation, Up);
  EXPECT_EQ(g.moveIndex, 0);
  EXPECT_EQ(g.redoLimit, 0);
  EXPECT_EQ(g.stepState, Control);
  EXPECT_EQ(g.stepTimer, 0);
  EXPECT_EQ(g.chainCount, 0);
  EXPECT_EQ(g.chainScore, 0);
  EXPECT_EQ(g.totalScore, 0);
  for (int m = 0; m <= 3; ++m) {
    EXPECT_EQ(g.history[m].x, 0) << m;
    EXPECT_EQ(g.history[m].rotation, 0) << m;
    EXPECT_EQ(blobCount(g.history[m].board), 0) << m;
    EXPECT_EQ(g.history[m].totalScore, 0) << m;
  }
  // The preview is the new first pair dropped at the spawn: two blobs in column 3.
  EXPECT_EQ(g.previewBoard.at(3, 1), g.sequence[0]);
  EXPECT_EQ(g.previewBoard.at(3, 2), g.sequence[1]);
  EXPECT_EQ(blobCount(g.previewBoard), 2);
  EXPECT_EQ(g.previewChainCount, 0);
  EXPECT_EQ(g.previewScore, 0);
}

TEST(GameStart, RetryRestartsTheSameSequenceAndLeavesTheMovesForRedo) {
  GameState g = playedGame();
  const GameState before = g;
  retryGame(g);
  EXPECT_EQ(blobCount(g.board), 0);
  EXPECT_EQ(g.pairX, 3);
  EXPECT_EQ(g.pairRotation, Up);
  EXPECT_EQ(g.moveIndex, 0);
  EXPECT_EQ(g.stepState, Control);
  EXPECT_EQ(g.chainCount, 0);
  EXPECT_EQ(g.chainScore, 0);
  EXPECT_EQ(g.totalScore, 0);
  EXPECT_EQ(g.history[0].board, g.board);
  // The preview of pair 0 of the kept sequence, two reds, at the spawn.
  EXPECT_EQ(g.previewBoard.at(3, 1), Red);
  EXPECT_EQ(g.previewBoard.at(3, 2), Red);
  EXPECT_EQ(blobCount(g.previewBoard), 2);
  EXPECT_EQ(g.previewScore, 0);

  EXPECT_EQ(g.sequence, before.sequence);
  EXPECT_EQ(g.pairY, before.pairY);
  EXPECT_EQ(g.redoLimit, 3);
  EXPECT_EQ(g.stepTimer, 9);
  for (int m = 1; m <= 3; ++m) {
    EXPECT_EQ(g.history[m].x, m);
    EXPECT_EQ(g.history[m].rotation, Right);
    EXPECT_EQ(g.history[m].board, before.history[m].board);
    EXPECT_EQ(g.history[m].totalScore, 40 * m);
  }
}

}  // namespace
