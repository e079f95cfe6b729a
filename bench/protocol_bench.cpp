// What the line protocol costs an external AI per decision. The C++ example of examples/ai
// is timed three ways on the same positions:
//   ExampleOverProtocol  through ExternalAi, as the C key runs it (request, reply, console)
//   ExampleInProcess     its own decide() compiled into this program, no protocol at all
//   BuiltinMaxFire       the built-in AI with the nearest search (22 placements, chains)
//   PipeRoundTrip        a request's bytes through one pipe to a child that answers at once
//                        through another: what any program behind pipes pays, the floor
// ExampleOverProtocol - ExampleInProcess is the protocol's overhead per decision; of it,
// PipeRoundTrip is the kernel's part (two wake-ups across processes), the rest the protocol's.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ai/external/external_ai.h"
#include "ai/registry.h"
#include "dev_null_console.h"
#include "position/position_file.h"

// The example's own code in a namespace of its own, its main renamed, so that its search can
// be called directly. Its standard headers come first, so that they stay outside.
#include <algorithm>
#include <array>
#include <iostream>
#include <sstream>
#include <tuple>
#include <utility>
namespace example {
#define main exampleMain
#include "../examples/ai/greedy_ai.cpp"
#undef main
}  // namespace example

namespace {

constexpr const char* PositionTexts[] = {
    "G.....\nB.....\nR..G.G\nRBBBGG\nnext:\nRR GB BY YG\n",
    ".....*\nY...BB\nYG.*RB\nGRB*RG\nGGRBYY\nRRBBYG\nnext:\nBY GG RY BR YB\n",
    "......\nnext:\nRB YY GR BG\n",
};

const std::vector<Position>& positions() {
  static const std::vector<Position> all = [] {
    std::vector<Position> list;
    for (const char* text : PositionTexts) {
      Position p;
      std::string error;
      if (!parsePosition(text, p, error)) std::fprintf(stderr, "bench position: %s\n", error.c_str());
      list.push_back(p);
    }
    return list;
  }();
  return all;
}

void BM_ExampleOverProtocol(benchmark::State& state) {
  DevNullConsole devNull;
  ExternalAi ai({"example", {EXAMPLE_CPP_AI_PATH}, DefaultExternalTimeoutMs, {}});
  ai.decide(positions()[0].board, positions()[0].sequence, devNull.console());  // started outside the timing
  std::size_t i = 0;
  for (auto _ : state) {
    const Position& p = positions()[i++ % positions().size()];
    benchmark::DoNotOptimize(ai.decide(p.board, p.sequence, devNull.console()));
  }
  if (!ai.running()) state.SkipWithError("the example stopped");
}
BENCHMARK(BM_ExampleOverProtocol)->Unit(benchmark::kMicrosecond);

void BM_ExampleInProcess(benchmark::State& state) {
  // The boards as the example reads them from a request: letters, rows 1..14.
  std::vector<example::Board> boards;
  std::vector<std::pair<char, char>> pairs;
  for (const Position& p : positions()) {
    example::Board b{};
    for (int x = 1; x <= 6; ++x)
      for (int y = 1; y <= 14; ++y) b[x][y] = positionLetter(p.board.at(x, y));
    boards.push_back(b);
    pairs.emplace_back(positionLetter(axisColorOf(p.sequence, 0)),
                       positionLetter(childColorOf(p.sequence, 0)));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % boards.size();
    benchmark::DoNotOptimize(example::decide(boards[k], pairs[k].first, pairs[k].second));
  }
}
BENCHMARK(BM_ExampleInProcess)->Unit(benchmark::kMicrosecond);

void BM_BuiltinMaxFire(benchmark::State& state) {
  DevNullConsole devNull;
  std::size_t i = 0;
  for (auto _ : state) {
    const Position& p = positions()[i++ % positions().size()];
    benchmark::DoNotOptimize(BuiltinAis[1].function(p.board, p.sequence, 1, devNull.console()));
  }
}
BENCHMARK(BM_BuiltinMaxFire)->Unit(benchmark::kMicrosecond);

void BM_PipeRoundTrip(benchmark::State& state) {
  int request[2], answer[2];
  if (::pipe(request) != 0 || ::pipe(answer) != 0) return state.SkipWithError("no pipes");
  const pid_t child = ::fork();
  if (child == 0) {
    // Only system calls here: the child of a threaded process may not touch the heap. Its
    // copies of the parent's ends go, or it would never see the end of the requests.
    ::close(request[1]);
    ::close(answer[0]);
    char buffer[4096];
    while (::read(request[0], buffer, sizeof buffer) > 0) {
      if (::write(answer[1], "move 3 0\n", 9) != 9) break;
    }
    ::_exit(0);
  }
  ::close(request[0]);
  ::close(answer[1]);
  // As long as a request of the protocol: the board's 14 lines and 128 pairs.
  const std::string bytes(1100, 'x');
  char reply[64];
  for (auto _ : state) {
    if (::write(request[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::read(answer[0], reply, sizeof reply) <= 0)
      return state.SkipWithError("the child stopped");
  }
  ::close(request[1]);
  ::close(answer[0]);
  ::waitpid(child, nullptr, 0);
}
BENCHMARK(BM_PipeRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
