// One decision of each searching AI on every position of a fixed set, next to the
// straightforward reference version of the same AI in the same run. The set: boards taken from
// games played by simple policies on fixed-seed sequences (openings, crowded late boards, boards
// after chains), then the stress boards that make the searches work hardest (tall stacks, many
// groups of three, garbage above chains, wells one pair from full, equal pairs, waiting chains).
//
// Per AI: the median and the worst decision over the set, in processor and wall
// milliseconds, for the shipped AI and for its reference, and the ratios reference / shipped;
// "stress_worst_ms" is the worst over the stress boards alone. The AIs decide on one thread,
// so processor and wall time differ only by the machine's other load.
// "<AI>/shipped" times the shipped AI alone, quick to repeat with --benchmark_repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "ai/builtin/ais.h"
#include "ai/registry.h"
#include "dev_null_console.h"
#include "reference_ais.h"
#include "reference_positions.h"

namespace {
constexpr int StressPerKind = 5;

struct PositionSet {
  std::vector<reference::Position> all;
  std::size_t firstStress = 0;  // the stress boards come last
};

const PositionSet& positionSet() {
  static const PositionSet set = [] {
    PositionSet s{reference::gamePositions(2024, 6, 66, 3), 0};
    s.firstStress = s.all.size();
    const std::vector<reference::Position> stress = reference::stressPositions(StressPerKind);
    s.all.insert(s.all.end(), stress.begin(), stress.end());
    return s;
  }();
  return set;
}

const std::vector<reference::Position>& positions() { return positionSet().all; }

// Processor time of the whole process.
double processCpuMs() { return 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct Times {
  std::vector<double> cpuMs;
  std::vector<double> wallMs;
};

Times timeEveryPosition(AiFunction ai) {
  DevNullConsole devNull;
  Times times;
  for (const reference::Position& p : positions()) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = processCpuMs();
    benchmark::DoNotOptimize(ai(p.board, p.next, 1, devNull.console()));
    times.cpuMs.push_back(processCpuMs() - cpuStart);
    times.wallMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
  }
  return times;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double worst(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Processor time is steadier on a shared machine; wall time is what the window waits.
void reportTimes(benchmark::State& state, const std::string& prefix, const Times& t) {
  state.counters[prefix + "cpu_median_ms"] = median(t.cpuMs);
  state.counters[prefix + "cpu_worst_ms"] = worst(t.cpuMs);
  state.counters[prefix + "wall_median_ms"] = median(t.wallMs);
  state.counters[prefix + "wall_worst_ms"] = worst(t.wallMs);
  state.counters[prefix + "stress_worst_ms"] = *std::max_element(
      t.cpuMs.begin() + static_cast<std::ptrdiff_t>(positionSet().firstStress), t.cpuMs.end());
}

// The shipped AI alone, quick to repeat (--benchmark_repetitions) on a busy machine.
void shippedOnly(benchmark::State& state, AiFunction shipped) {
  Times fast;
  for (auto _ : state) fast = timeEveryPosition(shipped);
  state.counters["positions"] = static_cast<double>(positions().size());
  reportTimes(state, "", fast);
  state.counters["worst_position"] =
      static_cast<double>(std::max_element(fast.cpuMs.begin(), fast.cpuMs.end()) - fast.cpuMs.begin());
}

void shippedAgainstReference(benchmark::State& state, AiFunction shipped, AiFunction slow) {
  Times fast;
  Times ref;
  for (auto _ : state) {
    fast = timeEveryPosition(shipped);
    ref = timeEveryPosition(slow);
  }
  state.counters["positions"] = static_cast<double>(positions().size());
  reportTimes(state, "", fast);
  reportTimes(state, "ref_", ref);
  state.counters["ratio_cpu_median"] = median(ref.cpuMs) / median(fast.cpuMs);
  state.counters["ratio_cpu_worst"] = worst(ref.cpuMs) / worst(fast.cpuMs);
  state.counters["ratio_wall_median"] = median(ref.wallMs) / median(fast.wallMs);
  state.counters["ratio_wall_worst"] = worst(ref.wallMs) / worst(fast.wallMs);
}

int registerAll() {
  struct Pair {
    const char* name;
    AiFunction shipped;
    AiFunction reference;
  };
  const Pair ais[] = {
      {"AiSearch", AiSearch, reference::AiSearch},
      {"AiMaxFire", AiMaxFire, reference::AiMaxFire},
      {"AiMaxFireAhead", AiMaxFireAhead, reference::AiMaxFireAhead},
      {"AiSimple", AiSimple, reference::AiSimple},
      {"AiDebug", AiDebug, reference::AiDebug},
  };
  for (const Pair& ai : ais) {
    benchmark::RegisterBenchmark((std::string(ai.name) + "/shipped").c_str(), shippedOnly, ai.shipped)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  for (const Pair& ai : ais) {
    benchmark::RegisterBenchmark((std::string(ai.name) + "/against_reference").c_str(),
                                 shippedAgainstReference, ai.shipped, ai.reference)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return 0;
}

const int registered = registerAll();
}  // namespace
