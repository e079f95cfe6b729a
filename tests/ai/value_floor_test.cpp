// The searches value a position exactly only when it can reach the value they must beat: a
// position that comes back below that floor may have been cut short, one above it never is.
// Random wells, half of them still holding groups that fire, at the floor just under each
// position's own value and at the value itself.
#include <gtest/gtest.h>

#include <random>

#include "ai/kernel/bit_well.h"
#include "ai/builtin/search_ai_well.h"
#include "ai/builtin/simple_ai_well.h"
#include "support/random_well.h"

using namespace bitwell;

namespace {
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
  for (int n = 0; n < 4000; ++n) {
    const Well search = n % 2 == 0 ? settledRandomWell(random, 11, Rules::Search) : randomWell(random, 11);
    const int exact = searchValue(search, NoFloor);
    if (exact >= 0) {
      ++searchPositions;
      ASSERT_EQ(searchValue(search, exact), exact) << "search well " << n;
      ASSERT_LE(searchValue(search, exact + 1), exact) << "search well " << n;
    }
    // The simple AI values settled wells only: its searches settle every chain first.
    const Well simple = settledRandomWell(random, 12, Rules::Game);
    const int value = simpleValue(simple, -1);
    ASSERT_EQ(simpleValue(simple, value - 1), value) << "simple well " << n;
    ASSERT_LE(simpleValue(simple, value), value) << "simple well " << n;
  }
  EXPECT_GT(searchPositions, 1000);
}
