// The wells a search has met: met again only at the same depth, forgotten by clear, and never
// "met" once the memo is full.
#include <gtest/gtest.h>

#include "ai/kernel/well_memo.h"

using namespace bitwell;

namespace {
// A well told apart by its number: bit i of the red plane for each set bit i of n.
Well numbered(unsigned n) {
  Well well;
  for (int i = 0; i < 32; ++i) {
    if (n & (1u << i)) well.color[0] |= WellBits{1} << i;
  }
  return well;
}
}  // namespace

TEST(WellMemo, AWellIsMetAgainOnlyAtItsDepthAndKeepsWhatTheSearchStored) {
  WellMemo memo;
  memo.clear();
  WellMemo::Entry& first = memo.find(numbered(5), 1);
  EXPECT_FALSE(first.seen);
  first.value = 42;
  EXPECT_FALSE(memo.find(numbered(5), 2).seen);  // another depth
  EXPECT_FALSE(memo.find(numbered(6), 1).seen);  // another well
  const WellMemo::Entry& again = memo.find(numbered(5), 1);
  EXPECT_TRUE(again.seen);
  EXPECT_EQ(again.value, 42);
}

TEST(WellMemo, ClearForgetsTheLastSearch) {
  WellMemo memo;
  for (int search = 0; search < 3; ++search) {
    memo.clear();
    for (unsigned n = 0; n < 100; ++n) EXPECT_FALSE(memo.find(numbered(n), 2).seen) << search << " " << n;
    for (unsigned n = 0; n < 100; ++n) EXPECT_TRUE(memo.find(numbered(n), 2).seen) << search << " " << n;
  }
}

TEST(WellMemo, PastItsSizeEveryWellCountsAsNew) {
  WellMemo memo;
  memo.clear();
  for (unsigned n = 0; n < WellMemo::MaxEntries; ++n) memo.find(numbered(n), 2);
  EXPECT_TRUE(memo.find(numbered(0), 2).seen);
  EXPECT_TRUE(memo.find(numbered(WellMemo::MaxEntries - 1), 2).seen);
  const unsigned past = WellMemo::MaxEntries + 7;
  EXPECT_FALSE(memo.find(numbered(past), 2).seen);
  EXPECT_FALSE(memo.find(numbered(past), 2).seen);  // not kept either
}
