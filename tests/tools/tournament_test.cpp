// The results compare keeps while its games play: a summary per game, not every decision; how
// many workers play them; and the progress it reports.
#include "play/tournament.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <utility>

#include "ai/registry.h"
#include "play/cli_common.h"

namespace {

TEST(Tournament, KeepsEachGamesDecisionFiguresButNotEveryDecisionTime) {
  // pm (7) decides quickly and survives every move: the most decision times a game can hold.
  constexpr int Ai = 7, Moves = 30;
  AiRegistry registry;
  cli::AiOptions ais(registry);
  cli::TournamentPlan plan;
  plan.ais = {cli::aiChoiceOf(ais, Ai)};
  plan.info = {3, Moves};
  plan.games = {0, 1, 2, 3};
  plan.jobs = 2;
  cli::RunResults results;
  ASSERT_TRUE(cli::playTournament(plan, results));
  ASSERT_EQ(results.ais.size(), 1u);
  ASSERT_EQ(results.ais[0].games.size(), plan.games.size());
  for (const cli::GameRecord& r : results.ais[0].games) {
    EXPECT_EQ(r.moves, Moves) << "game " << r.game;
    EXPECT_GT(r.decisionMaxMs, 0) << "game " << r.game;
    EXPECT_LE(r.decisionMedianMs, r.decisionMaxMs) << "game " << r.game;
    EXPECT_EQ(r.decisionMs.capacity(), 0u) << "game " << r.game << " still holds its decision times";
  }
}

// By default one worker per core the process may run on, not per core of the machine: a job
// pinned to one core of a shared machine runs one worker.
TEST(Tournament, DefaultWorkersFollowTheCoresTheProcessMayUse) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  int firstCore = 0;
  while (!CPU_ISSET(firstCore, &before)) ++firstCore;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(firstCore, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int pinned = cli::workerCount(0, 100);
  ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(pinned, 1);
  EXPECT_EQ(cli::workerCount(0, 100), std::min(CPU_COUNT(&before), 100));
  EXPECT_EQ(cli::workerCount(3, 100), 3);
  EXPECT_EQ(cli::workerCount(0, 1), 1);
}

// The progress ends on the full count even when every game was over before the first look, so
// a finished run never reads as stopped.
TEST(Tournament, ProgressEndsOnTheFullCount) {
  AiRegistry registry;
  cli::AiOptions ais(registry);
  cli::TournamentPlan plan;
  plan.ais = {cli::aiChoiceOf(ais, 1), cli::aiChoiceOf(ais, 5)};
  plan.info = {1, 1};
  plan.games = {0, 1};
  plan.jobs = 2;
  std::pair<int, int> last{-1, -1};
  cli::RunResults results;
  ASSERT_TRUE(cli::playTournament(plan, results, [&](int done, int total) { last = {done, total}; }));
  const int tasks = static_cast<int>(plan.ais.size() * plan.games.size());
  EXPECT_EQ(last, std::make_pair(tasks, tasks));
}

}  // namespace
