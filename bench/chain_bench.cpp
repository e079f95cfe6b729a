// Chains on a few fixed boards (a quiet board, a single vanish, a long chain), played by the
// plain rule functions (resolveChain) and on the packed well the searching AIs use
// (bitwell::playChain with the game's rules), with the time per chain step of each.
#include <benchmark/benchmark.h>

#include "ai/kernel/bit_well.h"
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

const Board Quiet = fromRows({"RBYG..", "BYGR..", "YGRB..", "GRBY..", "RBYG..", "BYGR.."});
const Board SingleVanish = fromRows({"RRRR..", "BBYYGG"});
// A staircase: the four reds of column 1 vanish, and each column's top blob then falls beside
// the three of its colour in the next column, five steps in all.
const Board FiveChain = fromRows({"B.....", "RYGR..", "RBYGR.", "RBYGR.", "RBYGR."});

// Time per step, counting the closing pass that finds nothing as a step of a quiet board.
void reportSteps(benchmark::State& state, int steps) {
  state.counters["steps"] = steps;
  state.counters["time_per_step"] =
      benchmark::Counter(static_cast<double>(steps > 0 ? steps : 1),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void rules(benchmark::State& state, const Board* start) {
  int steps = 0;
  for (auto _ : state) {
    Board b = *start;
    ChainResult r;
    resolveChain(b, r);
    benchmark::DoNotOptimize(r.score);
    steps = r.chainCount;
  }
  reportSteps(state, steps);
}

void packed(benchmark::State& state, const Board* start) {
  const bitwell::Well well = bitwell::wellFromBoard(*start, 15);
  int steps = 0;
  for (auto _ : state) {
    bitwell::Well w = well;
    benchmark::DoNotOptimize(w);
    const bitwell::ChainSummary chain = bitwell::playChain(w, bitwell::AllCells, bitwell::Rules::Game);
    benchmark::DoNotOptimize(chain.score);
    steps = chain.chainCount;
  }
  reportSteps(state, steps);
}
}  // namespace

BENCHMARK_CAPTURE(rules, Quiet, &Quiet);
BENCHMARK_CAPTURE(packed, Quiet, &Quiet);
BENCHMARK_CAPTURE(rules, SingleVanish, &SingleVanish);
BENCHMARK_CAPTURE(packed, SingleVanish, &SingleVanish);
BENCHMARK_CAPTURE(rules, FiveChain, &FiveChain);
BENCHMARK_CAPTURE(packed, FiveChain, &FiveChain);
