#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "ai/builtin/ais.h"
#include "ai_test_support.h"

TEST(Test2Ai, PrintsOnlyNoFireAndReturnsColumnOneWithNoRotation) {
  ConsoleCapture capture;
  EXPECT_EQ(AiTest2(emptyBoard(), uniformSequence(Red, Red), 1, capture.console()), (Move{1, -1}));
  EXPECT_EQ(capture.text(), "発火不可\n");
}

TEST(RandomAi, DrawsOnlyTheTwentyTwoPlacementsAndReachesThemAll) {
  // A full board: the AI looks at nothing and still proposes a move.
  Board full = emptyBoard();
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 13; ++y) full.at(x, y) = Garbage;

  ConsoleCapture capture;
  std::set<std::pair<int, int>> seen;
  for (int i = 0; i < 3000; ++i) {
    const Move m = AiRandom(full, uniformSequence(Red, Blue), 1, capture.console());
    ASSERT_TRUE(isValidPlacement(m)) << m.x << "," << m.r;
    seen.insert({m.x, m.r});
  }
  // 3000 draws miss one of 22 equally likely placements with a chance below 1e-58.
  EXPECT_EQ(seen.size(), PlacementTable.size());
  EXPECT_EQ(capture.text(), "");
}
