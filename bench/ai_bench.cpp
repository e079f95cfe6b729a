// One decision of the search AI ("AItest") and of the simple AI ("シンプル") on a fixed set
// of positions from games played by a deterministic builder policy on fixed-seed sequences:
// the empty well, mid-game boards and crowded late boards.
//
// Per position: the decision time over repetitions (mean, median, max). Per AI: one pass over
// all positions reporting the median and the worst decision as counters, in wall and
// processor milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "ai/ais.h"
#include "ai/registry.h"
#include "board/chain.h"
#include "board/console.h"
#include "game/sequence.h"

namespace {
struct Position {
  std::string name;
  Board board;
  NextSequence next;  // pair 0 is the pair to place
};

int sameColourNeighbours(const Board& b) {
  int n = 0;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= 12; ++y) {
      const CellCode c = b.at(x, y);
      if (!isColor(c)) continue;
      n += b.at(x + 1, y) == c;
      n += y < 12 && b.at(x, y + 1) == c;
    }
  }
  return n;
}

int highestColumn(const Board& b) {
  int highest = 0;
  for (int x = 1; x <= 6; ++x) {
    int h = 0;
    while (h < 14 && b.at(x, h + 1) != Empty) ++h;
    highest = std::max(highest, h);
  }
  return highest;
}

// A builder: joins colours, avoids firing, keeps the cross cell free; ties to the table order.
bool playBuilderMove(Board& board, const NextSequence& s, int moveIndex) {
  const CellCode axis = axisColorOf(s, moveIndex);
  const CellCode child = childColorOf(s, moveIndex);
  int bestValue = 0;
  Board best;
  bool found = false;
  for (const Move& m : PlacementTable) {
    Board trial = board;
    if (!trialPlacement(trial, m, axis, child)) continue;
    ChainResult chain;
    resolveChain(trial, chain);
    if (trial.at(3, 12) != Empty) continue;
    const int value = 4 * sameColourNeighbours(trial) - highestColumn(trial) - 30 * chain.chainCount;
    if (!found || value > bestValue) {
      found = true;
      bestValue = value;
      best = trial;
    }
  }
  if (found) board = best;
  return found;
}

std::vector<Position> benchmarkPositions() {
  std::vector<Position> positions;
  for (unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 engine(seed);
    NextSequence s;
    generateSequence(s, [&engine] { return static_cast<std::uint32_t>(engine()); });
    Board board;
    initBoard(board);
    for (int move = 0; move <= 40; ++move) {
      if (move % 8 == 0 && (seed == 1 || move > 0)) {
        positions.push_back({"seed" + std::to_string(seed) + "_move" + std::to_string(move), board,
                             rotatedSequence(s, move)});
      }
      if (!playBuilderMove(board, s, move)) break;
    }
  }
  return positions;
}

const std::vector<Position>& positions() {
  static const std::vector<Position> all = benchmarkPositions();
  return all;
}

// The AIs log every decision; the benchmark keeps their lines off the terminal.
void silenceConsole() {
  static FILE* devNull = std::fopen("/dev/null", "w");
  setConsoleStream(devNull);
}

int blobCount(const Board& b) {
  int n = 0;
  for (int x = 1; x <= 6; ++x)
    for (int y = 1; y <= 13; ++y) n += b.at(x, y) != Empty;
  return n;
}

void decideOnce(benchmark::State& state, AiFunction ai, const Position& p) {
  silenceConsole();
  for (auto _ : state) benchmark::DoNotOptimize(ai(p.board, p.next));
  state.counters["blobs"] = blobCount(p.board);
}

// Processor time of the process: the benchmark runs on one thread.
double processorMs() { return 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void reportMedianAndWorst(benchmark::State& state, const char* prefix, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  state.counters[std::string(prefix) + "median_ms"] = ms[ms.size() / 2];
  state.counters[std::string(prefix) + "worst_ms"] = ms.back();
}

// Wall time is what the window waits; processor time is steadier on a shared machine.
void allPositions(benchmark::State& state, AiFunction ai) {
  silenceConsole();
  std::vector<double> wallMs;
  std::vector<double> cpuMs;
  for (auto _ : state) {
    wallMs.clear();
    cpuMs.clear();
    for (const Position& p : positions()) {
      const auto wallStart = std::chrono::steady_clock::now();
      const double cpuStart = processorMs();
      benchmark::DoNotOptimize(ai(p.board, p.next));
      cpuMs.push_back(processorMs() - cpuStart);
      wallMs.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    }
  }
  state.counters["positions"] = static_cast<double>(wallMs.size());
  reportMedianAndWorst(state, "", wallMs);
  reportMedianAndWorst(state, "cpu_", cpuMs);
}

double maxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

int registerAll() {
  const std::pair<const char*, AiFunction> ais[] = {{"AiSearch", AiSearch}, {"AiSimple", AiSimple}};
  for (const auto& [name, ai] : ais) {
    for (const Position& p : positions()) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + p.name).c_str(), decideOnce, ai, p)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1)
          ->Repetitions(3)
          ->ComputeStatistics("max", maxOf)
          ->ReportAggregatesOnly(true);
    }
    benchmark::RegisterBenchmark((std::string(name) + "/all_positions").c_str(), allPositions, ai)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return 0;
}

const int registered = registerAll();
}  // namespace
