// The data behind the report's plots, on games whose curves are worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/run_options.h"
#include "results/report.h"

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

}  // namespace
