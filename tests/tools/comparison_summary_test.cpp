// The verdict of a pair reads the mean and the games won together: the sentences of compare and
// merge when both point the same way, and plain words when they point different ways.
#include "results/comparison_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Scores of the first AI and the second, game by game: `repeat` games of each (a, b).
struct Games {
  int repeat;
  int a, b;
};

cli::RunResults run(const std::vector<Games>& games) {
  cli::RunResults results;
  results.info = {7, 50};
  results.ais = {{{"4", "シンプル", 4}, {}, {}, {}}, {{"8", "JS greedy", 8}, {}, {}, {}}};
  int index = 0;
  for (const Games& g : games) {
    for (int k = 0; k < g.repeat; ++k, ++index) {
      cli::GameRecord a, b;
      a.game = b.game = index;
      a.totalScore = g.a;
      b.totalScore = g.b;
      results.ais[0].games.push_back(a);
      results.ais[1].games.push_back(b);
    }
  }
  return results;
}

std::string verdictOf(const std::vector<Games>& games) {
  const cli::Comparison c = cli::compareResults(run(games));
  EXPECT_EQ(c.pairs.size(), 1u);
  return cli::verdict(c.pairs.at(0));
}

TEST(ComparisonSummary, MeanAndWinsPointingDifferentWaysAreSaidPlainly) {
  // 5 wins by 1000 against 15 losses by 10: mean 242.50, interval 32.5 to 452.5; 15 to 5 in
  // games, sign test 2 * 21700 / 2^20 = 0.0414.
  EXPECT_EQ(verdictOf({{5, 1010, 10}, {15, 0, 10}}),
            "シンプル (4) scores more by 242.50 points a game on average, carried by fewer but larger wins, "
            "while JS greedy (8) wins more games (15 to 5, sign test p = 0.0414); both stand out at the 95% "
            "level.");
  // The same from the other side of the pair.
  EXPECT_EQ(
      verdictOf({{5, 10, 1010}, {15, 10, 0}}),
      "JS greedy (8) scores more by 242.50 points a game on average, carried by fewer but larger wins, "
      "while シンプル (4) wins more games (15 to 5, sign test p = 0.0414); both stand out at the 95% level.");
}

TEST(ComparisonSummary, WinsThatLeanTheOtherWayWithoutStandingOutAreNoted) {
  // 5 wins by 1000 against 8 losses by 10: the mean stands out (69 to 688), the wins do not,
  // 2 * (1 + 13 + 78 + 286 + 715 + 1287) / 2^13 = 0.581.
  EXPECT_EQ(
      verdictOf({{5, 1010, 10}, {8, 0, 10}}),
      "シンプル (4) scores more than JS greedy (8) by 378.46 points a game on average; at the 95% level the "
      "difference is distinguishable from zero. JS greedy (8) won more games (8 to 5), but the sign test "
      "cannot tell that from chance (p = 0.581).");
}

TEST(ComparisonSummary, WinsThatStandOutWhenTheMeanDoesNot) {
  // 15 wins by 10 against 5 losses by 30: mean 0, but 15 to 5 in games.
  EXPECT_EQ(
      verdictOf({{15, 20, 10}, {5, 0, 30}}),
      "シンプル (4) and JS greedy (8) cannot be told apart on the mean at the 95% level, but シンプル (4) "
      "wins more games (15 to 5, sign test p = 0.0414).");
}

TEST(ComparisonSummary, AgreeingPairsKeepTheirSentences) {
  // Every game won, by 10 to 14: mean and wins both for the first AI.
  EXPECT_EQ(
      verdictOf({{4, 20, 10}, {4, 24, 10}, {2, 30, 30}}),
      "シンプル (4) scores more than JS greedy (8) by 9.60 points a game on average; at the 95% level the "
      "difference is distinguishable from zero.");
  // The mean stands out and the wins lean the same way without standing out: no note.
  EXPECT_EQ(
      verdictOf({{6, 110, 10}, {1, 0, 10}}),
      "シンプル (4) scores more than JS greedy (8) by 84.29 points a game on average; at the 95% level the "
      "difference is distinguishable from zero.");
  EXPECT_EQ(
      verdictOf({{3, 20, 10}, {3, 0, 10}}),
      "シンプル (4) and JS greedy (8) cannot be told apart at the 95% level: the interval of the difference "
      "contains zero.");
  EXPECT_EQ(
      verdictOf({{1, 20, 10}}),
      "シンプル (4) and JS greedy (8) cannot be told apart at the 95% level: the interval of the difference "
      "needs at least two games.");
}

TEST(ComparisonSummary, EveryPairShowsTheMedianDifferenceAndTheSignTest) {
  const std::string text =
      cli::summaryText(cli::compareResults(run({{5, 1010, 10}, {15, 0, 10}, {3, 7, 7}})));
  EXPECT_NE(text.find("  games won: シンプル (4) 5 (21.7%), JS greedy (8) 15 (65.2%), tied 3 (13.0%)\n"
                      "  median difference -10.0; sign test on the 20 games one AI won: p = 0.0414\n"
                      "  シンプル (4) scores more by "),
            std::string::npos)
      << text;
  // A p too small to print reads as a bound.
  const std::string sweep = cli::summaryText(cli::compareResults(run({{40, 2, 1}})));
  EXPECT_NE(sweep.find("  median difference 1.0; sign test on the 40 games one AI won: p < 0.0001\n"),
            std::string::npos)
      << sweep;
  EXPECT_EQ(cli::pValueNumber(1), "1");
  EXPECT_EQ(cli::pValueNumber(0.109375), "0.109");
  EXPECT_EQ(cli::pValueNumber(0.00009), "< 0.0001");
}

}  // namespace
