/*
 * Checks generated colour sequences over fifty seeds, then the two ways back to a starting state.
 * Both resets begin from the same spoiled state, copied before either runs. Retry keeps the
 * sequence, the redo limit and the step timer, while a new game zeroes the last two.
 */
#include <gtest/gtest.h>

#include <array>

#include "game_fixture.h"
#include "support/board_text.h"

TEST(GameState, SequencesHoldEachColour64TimesAndAtMostThreeColoursFirst) {
  for (unsigned seed = 1; seed <= 50; ++seed) {
    NextSequence s{};
    generateSequence(s, seededSource(seed));
    std::array<int, 7> counts{};
    for (CellCode c : s) counts.at(c) += 1;
    EXPECT_EQ(counts[Red], 64) << "seed " << seed;
    EXPECT_EQ(counts[Blue], 64) << "seed " << seed;
    EXPECT_EQ(counts[Yellow], 64) << "seed " << seed;
    EXPECT_EQ(counts[Green], 64) << "seed " << seed;
    // Bit c is set when code c occurs among the first four entries. 0b11110 has bits 1 to 4 set,
    // so a start showing all four colours fails.
    unsigned firstColors = 0;
    for (int n = 0; n < 4; ++n) firstColors |= 1u << s[n];
    EXPECT_NE(firstColors, 0b11110u) << "seed " << seed;
  }
}

TEST(GameState, InitialiseAndRetryStartAtTheSpawn) {
  GameState g;
  newGame(g);
  g.pairX = 5;
  g.pairRotation = Down;
  g.moveIndex = 4;
  g.redoLimit = 6;
  g.stepState = FallWait;
  g.stepTimer = 7;
  g.chainCount = 3;
  g.totalScore = 900;
  g.board.at(2, 1) = Red;
  GameState retried = g;
  const NextSequence sequence = g.sequence;

  retryGame(retried);
  EXPECT_EQ(retried.sequence, sequence);
  EXPECT_EQ(retried.redoLimit, 6);
  EXPECT_EQ(retried.stepTimer, 7);
  newGame(g, 2);
  EXPECT_EQ(g.redoLimit, 0);
  EXPECT_EQ(g.stepTimer, 0);
  for (const GameState* s : {&g, &retried}) {
    EXPECT_EQ(s->pairX, 3);
    EXPECT_EQ(s->pairY, 13);
    EXPECT_EQ(s->pairRotation, Up);
    EXPECT_EQ(s->moveIndex, 0);
    EXPECT_EQ(s->stepState, Control);
    EXPECT_EQ(s->chainCount, 0);
    EXPECT_EQ(s->totalScore, 0);
    EXPECT_EQ(blobCount(s->board), 0);
    EXPECT_EQ(s->history[0].board, s->board);
  }
}
