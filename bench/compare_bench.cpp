// Speed of `compare`: games per second with one and two workers (the ratio of the two is the
// speed-up from a second core), and the cost of the game loop per
// move apart from the AI's decision.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "ai/registry.h"
#include "play/run_options.h"
#include "play/tournament.h"

namespace {
constexpr int MovesPerGame = 40;

void BM_CompareGames(benchmark::State& state) {
  const int ai = static_cast<int>(state.range(0));
  AiRegistry registry;
  cli::AiOptions ais(registry);
  cli::TournamentPlan plan;
  plan.ais = {cli::aiChoiceOf(ais, ai)};
  plan.info = {1, MovesPerGame};
  const int games = static_cast<int>(state.range(2));
  for (int game = 0; game < games; ++game) plan.games.push_back(game);
  plan.jobs = static_cast<int>(state.range(1));
  for (auto _ : state) {
    cli::RunResults results;
    if (!cli::playTournament(plan, results)) state.SkipWithError("a game failed");
    benchmark::DoNotOptimize(results);
  }
  state.SetItemsProcessed(state.iterations() * games);  // items/s = games/s
  state.SetLabel(std::string(registry.name(ai)) + ", jobs " + std::to_string(plan.jobs));
}
// Arguments: AI, workers, games per run. AItest (0) and シンプル (4) with one and two workers;
// 最大点発火（現在手） (1), which searches on one thread, shows what the workers gain when the AI
// itself leaves a core free. Its games take a fraction of a millisecond, so it plays many per
// run, or starting the workers would be all that is measured.
BENCHMARK(BM_CompareGames)
    ->Args({0, 1, 4})
    ->Args({0, 2, 4})
    ->Args({4, 1, 4})
    ->Args({4, 2, 4})
    ->Args({1, 1, 2000})
    ->Args({1, 2, 2000})
    ->MinTime(2.0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The loop of one game with an AI that costs nothing: copying the sequence, the drop, the chain
// played out, the settle with its snapshot and preview. The AI spreads its pairs over the six
// columns in turn, so the well fills slowly and chains happen now and then.
void BM_GameLoopPerMove(benchmark::State& state) {
  int column = 0;
  const cli::MoveChooser cheap = [&column](Board, NextSequence) { return Move{column++ % 6 + 1, Up}; };
  const auto game = std::make_unique<GameState>();
  std::int64_t moves = 0;
  int gameIndex = 0;
  for (auto _ : state) {
    moves += cli::playSeededGame(cheap, 1, gameIndex++, cli::ReplayMoveLimit, *game).moves;
  }
  state.SetItemsProcessed(moves);  // items/s = moves/s
}
BENCHMARK(BM_GameLoopPerMove);
}  // namespace
