// The residue sum of one colour (each blob of rows 1..12 adds the size of its group) against a
// count that floods every group, on random wells whose groups hold at most three blobs.
#include <gtest/gtest.h>

#include <random>

#include "ai/kernel/bit_well.h"

using namespace bitwell;

namespace {
constexpr WellBits Rows1To12 = rowsMask(1, 12);

int floodedSum(WellBits cells) {
  const WellBits region = cells & Rows1To12;
  int sum = 0;
  for (WellBits open = region; open != 0;) {
    const WellBits group = flood(lowestBit(open), region);
    open &= ~group;
    sum += popcount(group) * popcount(group);
  }
  return sum;
}

// Random cells of the given density, minus every group of four or more in rows 1..12; cells
// of rows 13..15 stay, as a trial well's last rows may hold them.
WellBits smallGroups(std::mt19937& random, int percent) {
  WellBits cells = 0;
  std::uniform_int_distribution<int> roll(0, 99);
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (roll(random) < percent) cells |= cellBit(x, y);
    }
  }
  const WellBits region = cells & Rows1To12;
  for (WellBits open = region; open != 0;) {
    const WellBits group = flood(lowestBit(open), region);
    open &= ~group;
    if (popcount(group) >= 4) cells &= ~group;
  }
  return cells;
}
}  // namespace

TEST(ResidueSum, MatchesTheFloodedGroupsOnRandomWells) {
  std::mt19937 random(7);
  for (const int percent : {10, 30, 50, 70}) {
    for (int i = 0; i < 500; ++i) {
      const WellBits cells = smallGroups(random, percent);
      ASSERT_EQ(sumOfSquaredSmallGroups(cells), floodedSum(cells))
          << "density " << percent << "%, well " << i;
    }
  }
}

TEST(ResidueSum, EdgesAndCorners) {
  const WellBits cases[] = {
      0,
      cellBit(1, 1) | cellBit(6, 12),                    // single blobs in opposite corners
      cellBit(3, 12) | cellBit(4, 12) | cellBit(3, 11),  // a bent three under row 13
      cellBit(3, 12) | cellBit(3, 13) | cellBit(3, 14),  // rows above 12 do not count
      cellBit(3, 15) | cellBit(4, 1) | cellBit(4, 2),    // the two 64-bit halves meet between them
      cellBit(1, 5) | cellBit(2, 5) | cellBit(6, 5),     // a pair and a single on one row
  };
  for (const WellBits cells : cases) EXPECT_EQ(sumOfSquaredSmallGroups(cells), floodedSum(cells));
}
