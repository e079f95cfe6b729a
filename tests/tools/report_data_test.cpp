// The data behind the report's plots, on games whose curves are worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/run_options.h"
#include "results/comparison_summary.h"
#include "results/report.h"
#include "results/gnuplot_plots.h"

namespace {

cli::GameRecord game(int moves, bool toppedOut) {
  cli::GameRecord r;
  r.moves = moves;
  r.toppedOut = toppedOut;
  return r;
}

// The curve is drawn as steps: a line where the share drops, and one at each end.
TEST(ReportData, SurvivalCountsAGameThatFilledTheCellAsOverFromItsLastMove) {
  constexpr int MostMoves = cli::MostMoveLimit;
  struct Case {
    const char* what;
    std::vector<cli::GameRecord> games;
    int moveLimit;
    std::string expected;
  };
  const Case cases[] = {
      {"two games end on move 2, one on 4, one reaches the limit",
       {game(2, true), game(4, true), game(5, false), game(2, true)},
       5,
       "0 1.000000\n2 0.500000\n4 0.250000\n5 0.250000\n"},
      {"a game that fills the cell on the last move is over at the limit",
       {game(3, true), game(3, false)},
       3,
       "0 1.000000\n3 0.500000\n"},
      // A game past its move limit (merge refuses such a row) runs to the end of the plot.
      {"a game past the move limit", {game(9, true), game(0, true)}, 2, "0 0.500000\n2 0.500000\n"},
      {"no games", {}, 1, "0 0.000000\n1 0.000000\n"},
      // The curve's data grows with the games, not with the move limit.
      {"the longest move limit",
       {game(3, true), game(MostMoves, false)},
       MostMoves,
       "0 1.000000\n3 0.500000\n" + std::to_string(MostMoves) + " 0.500000\n"},
  };
  for (const Case& c : cases) {
    cli::AiGames ai;
    ai.games = c.games;
    EXPECT_EQ(cli::survivalData(ai, c.moveLimit), c.expected) << c.what;
  }
}

// The report's tables hold every figure the text summary shows, the optional ones where the
// summary shows them: faults for an external AI, wrong answers where there were some or faults
// were counted.
TEST(ReportData, TheTablesHoldEveryFigureOfTheTextSummary) {
  std::string why;
  if (!cli::gnuplotAvailable(why)) GTEST_SKIP() << why;
  cli::RunResults results;
  results.info = {7, 10};
  AiRegistry registry;
  cli::AiOptions ais(registry);
  const auto ai = [&ais](int number, std::vector<cli::GameRecord> games) {
    cli::AiGames a;
    a.ai = cli::aiChoiceOf(ais, number);
    a.games = std::move(games);
    return a;
  };
  results.ais = {ai(1, {game(4, true), game(10, false), game(10, true)}),
                 ai(4, {game(10, false), game(6, true), game(10, false)}),
                 ai(5, {game(10, false), game(10, false), game(3, true)})};
  results.ais[0].games[1].longestChain = 3;
  results.ais[0].games[2].rebuildsDifferently = true;
  results.ais[1].externalFaults = 5;  // as for an external AI
  results.ais[1].wrongAnswers = 0;
  results.ais[2].wrongAnswers = 2;  // a built-in AI's wrong answers
  std::string html, error;
  ASSERT_TRUE(cli::buildReport(results, html, error)) << error;

  const std::string summary = cli::summaryText(cli::compareResults(results));
  EXPECT_NE(summary.find("external AI faults: 5"), std::string::npos) << summary;
  EXPECT_NE(summary.find("answers not one of the 22 placements: 0"), std::string::npos) << summary;
  EXPECT_NE(summary.find("answers not one of the 22 placements: 2"), std::string::npos) << summary;
  EXPECT_NE(summary.find("games by longest chain: 0:2 3:1"), std::string::npos) << summary;
  EXPECT_NE(html.find("<th>replays that rebuild differently</th><th>external AI faults (decisions with no "
                      "move)</th><th>answers not one of the 22 placements</th></tr>"),
            std::string::npos);
  // The last cells of each AI's row: ended full, the decision times, then those three.
  for (const char* row : {"<td>2</td><td>0.000</td><td>0.000</td><td>1</td><td></td><td></td></tr>",
                          "<td>1</td><td>0.000</td><td>0.000</td><td>0</td><td>5</td><td>0</td></tr>",
                          "<td>1</td><td>0.000</td><td>0.000</td><td>0</td><td></td><td>2</td></tr>"})
    EXPECT_NE(html.find(row), std::string::npos) << row;
  // The games by longest chain, for each chain length some AI reached, and the wins with
  // their shares.
  EXPECT_NE(html.find("<tr><th>games by longest chain</th><th>0</th><th>3</th></tr>"), std::string::npos);
  EXPECT_NE(html.find("(1)</span></td><td>2</td><td>1</td></tr>"), std::string::npos);
  EXPECT_NE(html.find("<td>0 (0.0%)</td><td>0 (0.0%)</td><td>3 (100.0%)</td>"), std::string::npos);

  // Without faults or wrong answers counted (after merge), neither column.
  for (cli::AiGames& a : results.ais) a.externalFaults = a.wrongAnswers = std::nullopt;
  ASSERT_TRUE(cli::buildReport(results, html, error)) << error;
  EXPECT_EQ(html.find("external AI faults"), std::string::npos);
  EXPECT_EQ(html.find("answers not one of"), std::string::npos);
  EXPECT_NE(html.find("<th>replays that rebuild differently</th></tr>"), std::string::npos);
}

}  // namespace
