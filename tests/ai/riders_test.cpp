// Two blobs put on top of a well whose chain is recorded: the chain they go through, found from
// the record (the same chain, or the recorded steps and then the rest played on from the well
// where the blobs first join a group), against the chain played from scratch with them on.
#include <gtest/gtest.h>

#include <random>

#include "ai/kernel/bit_well.h"
#include "support/random_well.h"

using namespace bitwell;

namespace {
struct Case {
  Rules rules;
  const char* name;
};
}  // namespace

TEST(Riders, ChainsFoundFromTheRecordMatchChainsPlayedWithTheRidersOn) {
  for (const Case& c : {Case{Rules::Game, "game"}, Case{Rules::Search, "search"}}) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> column(1, 6);
    std::uniform_int_distribution<int> color(1, 4);
    int cases = 0;
    int resumed = 0;
    int unchanged = 0;
    while (resumed < 300 || unchanged < 300) {
      const Well base = settledRandomWell(random, c.rules == Rules::Game ? 12 : 11, c.rules);
      const int x = column(random);
      const int y = highestRow(base.occupied(), x) + 1;
      const int k = color(random) - 1;
      if (y > 12 || !joinsGroupOfFour(base, k, cellBit(x, y))) continue;
      Well start = base;
      start.color[k] |= cellBit(x, y);
      ChainRecord record;
      Well recorded = start;
      const ChainSummary alone = playChain(recorded, cellBit(x, y), c.rules, &record);

      std::array<Rider, 2> riders{
          {{column(random), color(random), false}, {column(random), color(random), false}}};
      if (riders[1].column == riders[0].column) riders[1].onOtherRider = true;
      if (record.riderRow(0, riders[0]) > 13 || record.riderRow(0, riders[1]) > 13) continue;
      Well played = start;  // played from scratch with the riders on, to its last well
      for (const Rider& rider : riders)
        played.color[rider.color - 1] |= cellBit(rider.column, record.riderRow(0, rider));
      const ChainSummary expected = playChain(played, AllCells, c.rules);
      ++cases;

      const int join = firstWellRidersJoin(record, riders);
      if (join == record.wells) {
        ++unchanged;
        ASSERT_EQ(expected.score, alone.score) << c.name << " case " << cases;
        ASSERT_EQ(expected.chainCount, alone.chainCount) << c.name << " case " << cases;
      } else if (join > 0) {
        ++resumed;
        Well end;
        const ChainSummary found = playChainOnFrom(record, join, riders, c.rules, end);
        ASSERT_EQ(found.score, expected.score) << c.name << " case " << cases;
        ASSERT_EQ(found.chainCount, expected.chainCount) << c.name << " case " << cases;
        ASSERT_EQ(found.erased, expected.erased) << c.name << " case " << cases;
        ASSERT_EQ(end, played) << c.name << " case " << cases;
      }
      // Verdicts kept per rider give the same well for two riders of different colours.
      RiderVerdicts verdicts;
      ASSERT_EQ(firstWellRidersJoin(record, riders, verdicts), join) << c.name << " case " << cases;
      ASSERT_EQ(firstWellRidersJoin(record, riders, verdicts), join) << c.name << " case " << cases;
    }
  }
}
