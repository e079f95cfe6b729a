/*
 * Runs boards through resolveChain, which changes the board in place and records one entry per
 * step, and compares steps and score with figures worked out by hand. In the text boards the last
 * string is row 1.
 */
#include "board/chain.h"

#include <gtest/gtest.h>

#include "support/board_text.h"

TEST(Chain, ScoresOfWorkedExamples) {
  struct Case {
    const char* name;
    Board board;
    int score;
    int chainCount;
  };
  // A step scores 10 x blobs x bonus, a bonus of 0 counting as 1. The two-step chain gives 4 x 10
  // x 1 = 40, then 4 x 10 x 8 = 320, so 360; the 4 red and 5 blue go in a single step for 9 x 10 x
  // 5 = 450.
  const Case cases[] = {
      {"nothing fires", boardFromRows({"RRB...", "BBR..."}), 0, 0},
      {"one group of 4", boardFromRows({"RRRR.."}), 40, 1},
      {"two-step chain", boardFromRows({"B.....", "RBBB..", "RRR..."}), 360, 2},
      {"4 red and 5 blue", boardFromRows({"RRRRBB", "...BBB"}), 450, 1},
      {"group of 11", boardFromRows({"RRRRRR", "RRRRR."}), 1100, 1},
      {"group of 12", boardFromRows({"RRRRRR", "RRRRRR"}), 1200, 1},
      {"four colours of 4", boardFromRows({"RRBBYY", "RRBBYY", "GGGG.."}), 1920, 1},
  };
  for (const Case& c : cases) {
    Board b = c.board;
    ChainResult r;
    resolveChain(b, r);
    EXPECT_EQ(r.score, c.score) << c.name;
    EXPECT_EQ(r.chainCount, c.chainCount) << c.name;
    EXPECT_EQ(static_cast<int>(r.steps.size()), c.chainCount) << c.name;
  }
}

TEST(Chain, NothingFiresLeavesBoardUnchanged) {
  Board b = boardFromRows({"RRB...", "BBR..."});
  const Board before = b;
  ChainResult r;
  resolveChain(b, r);
  EXPECT_EQ(b, before);
}

TEST(Chain, BonusTableContinuesPastItsEnd) {
  // Steps count from 0. From 3 on the bonus is 32 x (n - 2), on both sides of the table's last
  // entry at 18: 19 gives 32 x 17 = 544.
  EXPECT_EQ(chainBonus(0), 0);
  EXPECT_EQ(chainBonus(2), 16);
  EXPECT_EQ(chainBonus(3), 32);
  EXPECT_EQ(chainBonus(18), 512);
  EXPECT_EQ(chainBonus(19), 544);
  EXPECT_EQ(chainBonus(25), 736);
}

// Column 1: red rows 1..4 under alternating blobs; column 2 alternates the other way and
// holds three blue blobs at rows blueFrom..blueFrom + 2.
Board fallFixture(int column1Top, int blueFrom) {
  Board b;
  initBoard(b);
  for (int y = 1; y <= 4; ++y) b.at(1, y) = Red;
  // The columns differ in colour on each row, so greens and yellows never link up, not even after
  // column 1 drops by 4, an even number.
  for (int y = 5; y <= column1Top; ++y) b.at(1, y) = (y % 2 ? Yellow : Green);
  for (int y = 1; y < blueFrom; ++y) b.at(2, y) = (y % 2 ? Green : Yellow);
  for (int y = blueFrom; y < blueFrom + 3; ++y) b.at(2, y) = Blue;
  return b;
}

TEST(Chain, BlobsAboveTheVisibleWellFallAndJoinTheNextStep) {
  struct Case {
    const char* name;
    int column1Top, blueRow, blueFrom;
  };
  const Case cases[] = {
      {"row 14 above a column full to row 13", 13, 14, 9},
      {"row 13 above a vanishing group", 12, 13, 8},
  };
  for (const Case& c : cases) {
    Board b = fallFixture(c.column1Top, c.blueFrom);
    // When the four reds vanish this blob falls 4 rows: from 14 to 10, beside the blues in rows
    // 9..11, or from 13 to 9, beside rows 8..10.
    b.at(1, c.blueRow) = Blue;
    ChainResult r;
    resolveChain(b, r);
    ASSERT_EQ(r.chainCount, 2) << c.name;
    EXPECT_EQ(r.steps[1].erased, 4) << c.name;
  }
}

// Twenty single groups of 4 fire one after another and clear the well: the longest chain the
// 20-step limit lets through, its last step scored past the 19 entries of the bonus table.
TEST(Chain, TwentyStepChainPlaysInFullAndScoresPastTheTable) {
  Board b = boardFromRows({"BB.Y..", "YGRR.R", "YRBBYR", "YYGBRG", "BRYYBY", "RYBRRY", "BYBBRB", "YGBGYY",
                           "BBYGGB", "BYYRBG", "GBRGGY", "GGRYBG", "YBGRBY", "BRGBYY"});
  ChainResult r;
  resolveChain(b, r);
  ASSERT_EQ(r.chainCount, 20);
  for (const ChainStep& step : r.steps) EXPECT_EQ(step.groupSizes, (std::vector<int>{4}));
  // 4 blobs x 10 x (1 + 8 + 16 + 32 x (1 + 2 + ... + 17))
  EXPECT_EQ(r.score, 196840);
  // The start holds 80 blobs, exactly 20 groups of 4, so none may be left over.
  EXPECT_EQ(blobCount(b), 0);
}
