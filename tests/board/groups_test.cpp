#include "board/groups.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "support/board_text.h"

namespace {
Board withRow13(Board b, int x, CellCode c) {
  b.at(x, 13) = c;
  return b;
}
}  // namespace

TEST(Groups, FireTestCases) {
  struct Case {
    const char* name;
    Board board;
    bool fires;
  };
  Board rows12and13 = boardFromRows({"RR....", "GB...."});
  // two red in row 12 and two in row 13: moved up so that they sit in rows 12 and 13
  Board high;
  initBoard(high);
  for (int y = 1; y <= 11; ++y) high.at(1, y) = high.at(2, y) = (y % 2 ? Blue : Green);
  high.at(1, 12) = high.at(2, 12) = Red;
  high.at(1, 13) = high.at(2, 13) = Red;
  Board lShape;
  initBoard(lShape);
  for (int y = 1; y <= 10; ++y) lShape.at(1, y) = (y % 2 ? Blue : Green);
  lShape.at(1, 11) = lShape.at(1, 12) = Red;
  lShape.at(2, 12) = Red;  // floating is fine for the count
  const Case cases[] = {
      {"four in row 1", boardFromRows({"RRRR.."}), true},
      {"three in row 1", boardFromRows({"RRR..."}), false},
      {"L with its top in row 13", withRow13(lShape, 1, Red), false},
      {"rows 12 and 13", high, false},
      {"four garbage", boardFromRows({"**....", "**...."}), false},
      {"no group", rows12and13, false},
  };
  for (const Case& c : cases) EXPECT_EQ(hasFiringGroup(c.board), c.fires) << c.name;
}

TEST(Groups, EraseGroupsReportsSizesInScanOrder) {
  // a red group of 4 in column 1 and a separate red group of 5 in columns 4..5
  Board b = boardFromRows({"R..RR.", "R..RR.", "RGGR.."});
  b.at(1, 4) = Red;
  ChainStep step;
  eraseGroups(b, step);
  EXPECT_EQ(step.erased, 9);
  EXPECT_EQ(step.groupSizes, (std::vector<int>{4, 5}));
  EXPECT_EQ(step.colorCount, 1);
}

TEST(Groups, ColourCountAndNoGroup) {
  Board two = boardFromRows({"RRRRYY", "....YY"});
  ChainStep step;
  eraseGroups(two, step);
  EXPECT_EQ(step.colorCount, 2);
  EXPECT_EQ(step.erased, 8);

  Board none = boardFromRows({"RRBB..", "BBRR.."});
  const Board before = none;
  eraseGroups(none, step);
  EXPECT_EQ(none, before);
  EXPECT_EQ(step.erased, 0);
  EXPECT_EQ(step.colorCount, 0);
  EXPECT_TRUE(step.groupSizes.empty());
}

TEST(Groups, GarbageErasedOnlyBesideAVanishingGroupInAnyRow) {
  Board b;
  initBoard(b);
  // column 1: rows 1..8 alternate, rows 9..12 red, garbage in row 13 above them
  for (int y = 1; y <= 8; ++y) b.at(1, y) = (y % 2 ? Blue : Green);
  for (int y = 9; y <= 12; ++y) b.at(1, y) = Red;
  b.at(1, 13) = Garbage;
  b.at(2, 9) = Garbage;  // touches the group
  b.at(3, 9) = Garbage;  // two cells away
  b.at(2, 1) = Garbage;
  ChainStep step;
  eraseGroups(b, step);
  EXPECT_EQ(step.erased, 4);
  EXPECT_EQ(b.at(1, 13), Empty);
  EXPECT_EQ(b.at(2, 9), Empty);
  EXPECT_EQ(b.at(3, 9), Garbage);
  EXPECT_EQ(b.at(2, 1), Garbage);
}

namespace {

// The scans as the rule states them, with a fresh visited map for every start cell: the fast
// scans share one map per colour and must find the same groups in the same order.
bool plainHasFiringGroup(const Board& board) {
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const CellCode c = board.at(x, y);
      if (c == Empty) break;
      if (c == Garbage) continue;
      if (countGroupFresh(board, x, y, c) >= 4) return true;
    }
  }
  return false;
}

void plainEraseGroups(Board& board, ChainStep& step) {
  unsigned mask = 0;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 13; ++y) {
      const CellCode c = board.at(x, y);
      if (c == Empty || c == Garbage || countGroupFresh(board, x, y, c) < 4) continue;
      const int erased = eraseGroup(board, x, y, c);
      step.erased += erased;
      step.groupSizes.push_back(erased);
      mask |= 1u << (c - 1);
    }
  }
  step.colorCount = std::popcount(mask);
}

// Every colour cell of rows 1..12 counted from itself; a group of n is met n times.
GroupSizeCounts plainGroupCounts(const Board& board) {
  GroupSizeCounts counts{};
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const CellCode c = board.at(x, y);
      if (isColor(c)) counts[countGroupFresh(board, x, y, c)] += 1;
    }
  }
  for (int size = 1; size < static_cast<int>(counts.size()); ++size) counts[size] /= size;
  return counts;
}

// Columns of random height up to row 14, a cell now and then left empty (floating blobs), few
// colours so that groups are common, and some garbage.
Board randomBoard(std::mt19937& random) {
  std::uniform_int_distribution<int> height(0, 14);
  std::uniform_int_distribution<int> code(0, 9);
  Board b;
  initBoard(b);
  for (int x = 1; x <= 6; ++x) {
    const int h = height(random);
    for (int y = 1; y <= h; ++y) {
      const int c = code(random);
      b.at(x, y) = c < 7 ? 1 + c % 3 : c == 7 ? Garbage : c == 8 ? Green : Empty;
    }
  }
  return b;
}

}  // namespace

TEST(Groups, SharedMapsFindWhatFreshMapsFind) {
  std::mt19937 random(29);
  for (int n = 0; n < 3000; ++n) {
    const Board start = randomBoard(random);
    ASSERT_EQ(hasFiringGroup(start), plainHasFiringGroup(start)) << n;
    ASSERT_EQ(countGroupsBySize(start), plainGroupCounts(start)) << n;
    Board fast = start, plain = start;
    ChainStep fastStep, plainStep;
    eraseGroups(fast, fastStep);
    plainEraseGroups(plain, plainStep);
    ASSERT_EQ(fast, plain) << n;
    ASSERT_EQ(fastStep.erased, plainStep.erased) << n;
    ASSERT_EQ(fastStep.colorCount, plainStep.colorCount) << n;
    ASSERT_EQ(fastStep.groupSizes, plainStep.groupSizes) << n;
  }
}
