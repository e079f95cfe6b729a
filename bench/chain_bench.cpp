// resolveChain on a few fixed boards: a quiet board, a single vanish and a long chain.
#include <benchmark/benchmark.h>

#include "board/chain.h"

namespace {
Board fromRows(std::initializer_list<const char*> rows) {
  Board b;
  initBoard(b);
  int y = static_cast<int>(rows.size());
  for (const char* row : rows) {
    for (int x = 1; x <= 6; ++x) {
      const char c = row[x - 1];
      b.at(x, y) = c == 'R' ? Red : c == 'B' ? Blue : c == 'Y' ? Yellow : c == 'G' ? Green : Empty;
    }
    --y;
  }
  return b;
}

void runChain(benchmark::State& state, const Board& start) {
  int steps = 0;
  for (auto _ : state) {
    Board b = start;
    ChainResult r;
    resolveChain(b, r);
    benchmark::DoNotOptimize(r.score);
    steps = r.chainCount;
  }
  state.counters["steps"] = steps;
}

void BM_Quiet(benchmark::State& state) {
  runChain(state, fromRows({"RBYG..", "BYGR..", "YGRB..", "GRBY..", "RBYG..", "BYGR.."}));
}
void BM_SingleVanish(benchmark::State& state) { runChain(state, fromRows({"RRRR..", "BBYYGG"})); }
// A staircase: the four reds of column 1 vanish, and each column's top blob then falls beside
// the three of its colour in the next column, five steps in all.
void BM_FiveChain(benchmark::State& state) {
  runChain(state, fromRows({"B.....", "RYGR..", "RBYGR.", "RBYGR.", "RBYGR."}));
}
}  // namespace

BENCHMARK(BM_Quiet);
BENCHMARK(BM_SingleVanish);
BENCHMARK(BM_FiveChain);
