// The searches value a position exactly only when it can reach the value they must beat: a
// position that comes back below that floor may have been cut short, one above it never is.
// Random wells, half of them still holding groups that fire, at the floor just under each
// position's own value and at the value itself.
#include <gtest/gtest.h>

#include <random>

#include "ai/bit_well.h"
#include "ai/search_ai_well.h"
#include "ai/simple_ai_well.h"

using namespace bitwell;

namespace {
Well randomWell(std::mt19937& random, int topRow, bool settled, Rules rules) {
  std::uniform_int_distribution<int> height(0, topRow);
  std::uniform_int_distribution<int> code(0, 12);  // mostly colours, some garbage
  Well well;
  for (int x = 1; x <= 6; ++x) {
    const int h = height(random);
    for (int y = 1; y <= h; ++y) {
      const int c = code(random);
      setCell(well, x, y, c < 12 ? 1 + c % 4 : Garbage);
    }
  }
  if (settled) playChain(well, AllCells, rules);
  return well;
}

// The search AI's value with a floor, -1 for a lost position.
int searchValue(Well well, int floor) {
  return evaluateSearchWell(well, AllCells, SearchParent{}, nullptr, floor).value_or(-1);
}

int simpleValue(const Well& well, int floor) {
  return evaluateSimpleWell(well, true, SimpleParent{}, nullptr, floor);
}
}  // namespace

TEST(ValueFloor, PositionsThatCanReachTheFloorAreValuedExactly) {
  std::mt19937 random(5);
  int searchPositions = 0;
  int simplePositions = 0;
  for (int n = 0; n < 4000; ++n) {
    const Well search = randomWell(random, 11, n % 2 == 0, Rules::Search);
    const int exact = searchValue(search, NoFloor);
    if (exact >= 0) {
      ++searchPositions;
      ASSERT_EQ(searchValue(search, exact), exact) << "search well " << n;
      ASSERT_LE(searchValue(search, exact + 1), exact) << "search well " << n;
    }
    // The simple AI values settled wells only: its searches settle every chain first.
    const Well simple = randomWell(random, 12, true, Rules::Game);
    const int value = simpleValue(simple, -1);
    ++simplePositions;
    ASSERT_EQ(simpleValue(simple, value - 1), value) << "simple well " << n;
    ASSERT_LE(simpleValue(simple, value), value) << "simple well " << n;
  }
  EXPECT_GT(searchPositions, 1000);
  EXPECT_GT(simplePositions, 1000);
}
