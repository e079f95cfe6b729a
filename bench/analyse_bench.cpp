// `analyse`: all 22 placements of the current pair on one board (reach, preview, the drop
// played out by the game's turn code, the settled well's figures), on boards from an empty well
// to one pair from full. The figure to watch is the time per call against a millisecond.
#include <benchmark/benchmark.h>

#include <string>

#include "game/placement_analysis.h"
#include "position/position_file.h"

namespace {

Position positionOf(const char* text) {
  Position p;
  std::string error;
  if (!parsePosition(text, p, error)) std::abort();
  return p;
}

const Position EmptyWell = positionOf("......\nnext:\nRB\n");
// Three chains wait for a red pair, so four placements fire.
const Position ThreeChain = positionOf("G.....\nB.....\nR..G.G\nRBBBGG\nnext:\nRR\n");
const Position GarbageMidgame =
    positionOf(".....*\nY...BB\nYG.*RB\nGRB*RG\nGGRBYY\nRRBBYG\nnext:\nBY\n");
// Every column but the spawn column stacked to row 12.
const Position NearlyFull = positionOf(
    "RB.GY*\nGY.BR*\nBR.YGB\nYG.RBY\nRB.GYR\nGY.BRG\nBR.YGB\nYG.RBY\nRB*GYR\nGY*BRG\nBRYYGB\nYGRRBY\nnext:\nYY\n");

void analyse(benchmark::State& state, const Position* p) {
  const CellCode axis = axisColorOf(p->sequence, 0);
  const CellCode child = childColorOf(p->sequence, 0);
  for (auto _ : state) {
    const PlacementOutcomes outcomes = analysePlacements(p->board, axis, child);
    benchmark::DoNotOptimize(outcomes[0].score);
  }
}

}  // namespace

BENCHMARK_CAPTURE(analyse, empty_well, &EmptyWell)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analyse, three_chain, &ThreeChain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analyse, garbage_midgame, &GarbageMidgame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analyse, nearly_full, &NearlyFull)->Unit(benchmark::kMicrosecond);
