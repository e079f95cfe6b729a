// The results compare keeps while its games play: a summary per game, not every decision.
#include "tournament.h"

#include <gtest/gtest.h>

#include "ai/registry.h"
#include "cli_common.h"

namespace {

TEST(Tournament, KeepsEachGamesDecisionFiguresButNotEveryDecisionTime) {
  // pm (7) decides quickly and survives every move: the most decision times a game can hold.
  constexpr int Ai = 7, Moves = 30;
  cli::TournamentPlan plan;
  plan.ais = {{std::to_string(Ai), AiName(Ai), Ai}};
  plan.info = {3, Moves};
  plan.games = {0, 1, 2, 3};
  plan.jobs = 2;
  cli::RunResults results;
  {
    const cli::ConsoleSilence silence;
    ASSERT_TRUE(cli::playTournament(plan, results));
  }
  ASSERT_EQ(results.ais.size(), 1u);
  ASSERT_EQ(results.ais[0].games.size(), plan.games.size());
  for (const cli::GameRecord& r : results.ais[0].games) {
    EXPECT_EQ(r.moves, Moves) << "game " << r.game;
    EXPECT_GT(r.decisionMaxMs, 0) << "game " << r.game;
    EXPECT_LE(r.decisionMedianMs, r.decisionMaxMs) << "game " << r.game;
    EXPECT_EQ(r.decisionMs.capacity(), 0u) << "game " << r.game << " still holds its decision times";
  }
}

}  // namespace
