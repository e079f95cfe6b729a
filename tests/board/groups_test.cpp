#include "board/groups.h"

#include <gtest/gtest.h>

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
