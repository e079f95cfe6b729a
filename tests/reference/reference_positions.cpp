#include "reference_positions.h"

#include <algorithm>

#include "board/chain.h"
#include "board/groups.h"

namespace reference {
namespace {
using Engine = std::mt19937;

int pick(Engine& engine, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }

CellCode randomColor(Engine& engine) { return pick(engine, Red, Green); }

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

int highestStack(const Board& b) {
  int highest = 0;
  for (int x = 1; x <= 6; ++x) {
    int h = 0;
    while (h < 14 && b.at(x, h + 1) != Empty) ++h;
    highest = std::max(highest, h);
  }
  return highest;
}

enum class Policy { Builder, Random, Firer };

// One move of the policy; false when every placement fills the cross cell or none can be made.
bool playMove(Board& board, CellCode axis, CellCode child, Policy policy, Engine& engine) {
  int bestValue = 0;
  Board best;
  bool found = false;
  for (const Move& m : PlacementTable) {
    Board trial = board;
    if (!trialPlacement(trial, m, axis, child)) continue;
    ChainResult chain;
    resolveChain(trial, chain);
    if (trial.at(3, 12) != Empty) continue;
    int value = 0;
    switch (policy) {
      case Policy::Builder:
        value = 4 * sameColourNeighbours(trial) - highestStack(trial) - 30 * chain.chainCount;
        break;
      case Policy::Random: value = pick(engine, 0, 1000); break;
      case Policy::Firer:
        // Builds like the builder, but takes any chain of two steps or more.
        value = chain.chainCount >= 2
                    ? 100000 + chain.score
                    : 4 * sameColourNeighbours(trial) - highestStack(trial) - 30 * chain.chainCount;
        break;
    }
    if (!found || value > bestValue) {
      found = true;
      bestValue = value;
      best = trial;
    }
  }
  if (found) board = best;
  return found;
}

NextSequence randomSequence(Engine& engine) {
  NextSequence s;
  generateSequence(s, [&engine] { return static_cast<std::uint32_t>(engine()); });
  return s;
}

// A board from the middle or the end of a game played by a random policy.
Position someGamePosition(Engine& engine) {
  const unsigned seed = static_cast<unsigned>(engine());
  std::vector<Position> game = gamePositions(seed, 1, pick(engine, 5, 45), 1);
  if (!game.empty()) return game[pick(engine, 0, static_cast<int>(game.size()) - 1)];
  Board empty;
  initBoard(empty);
  return {"empty", empty, randomSequence(engine)};
}

int stackOf(const Board& b, int x) {
  int h = 0;
  while (h < 14 && b.at(x, h + 1) != Empty) ++h;
  return h;
}

void addGarbage(Position& p, Engine& engine) {
  const int blobs = pick(engine, 1, 12);
  for (int i = 0; i < blobs; ++i) {
    const int x = pick(engine, 1, 6);
    const int h = stackOf(p.board, x);
    if (h < 12) p.board.at(x, h + 1) = Garbage;
  }
}

void addFloatingBlobs(Position& p, Engine& engine) {
  const int blobs = pick(engine, 1, 6);
  for (int i = 0; i < blobs; ++i) {
    const int x = pick(engine, 1, 6);
    const int y = pick(engine, 1, 13);
    if (p.board.at(x, y) == Empty) p.board.at(x, y) = pick(engine, 0, 4) == 0 ? Garbage : randomColor(engine);
  }
}

// Random colours and garbage stacked to the given heights, with no thought for groups.
Board randomStacks(Engine& engine, int lo, int hi, int colours) {
  Board b;
  initBoard(b);
  for (int x = 1; x <= 6; ++x) {
    const int h = pick(engine, lo, hi);
    for (int y = 1; y <= h; ++y) b.at(x, y) = pick(engine, 0, 9) == 0 ? Garbage : pick(engine, Red, colours);
  }
  return b;
}

void addHighBlobs(Position& p, Engine& engine) {
  p.board = randomStacks(engine, 8, 14, 4);
  // Keep the spawn column low enough for some placements to be made.
  for (int y = pick(engine, 6, 11); y <= 14; ++y) p.board.at(3, y) = Empty;
}

void addGroup(Position& p, Engine& engine) {
  const int x = pick(engine, 1, 6);
  const int h = stackOf(p.board, x);
  const CellCode c = randomColor(engine);
  for (int y = h + 1; y <= std::min(12, h + 4); ++y) p.board.at(x, y) = c;
}

void makePairsEqual(Position& p, Engine& engine) {
  for (int k = 0; k < 3; ++k) {
    if (pick(engine, 0, 2) > 0) p.next[2 * k + 1] = p.next[2 * k];
  }
}
}  // namespace

std::vector<Position> gamePositions(unsigned seed, int games, int moves, int stride) {
  std::vector<Position> positions;
  Engine engine(seed);
  for (int g = 0; g < games; ++g) {
    const Policy policy = static_cast<Policy>(g % 3);
    const NextSequence s = randomSequence(engine);
    Board board;
    initBoard(board);
    const std::string kind = policy == Policy::Builder  ? "builder"
                             : policy == Policy::Random ? "random"
                                                        : "firer";
    for (int move = 0; move < moves; ++move) {
      if (move % stride == stride - 1) positions.push_back({kind, board, rotatedSequence(s, move)});
      if (!playMove(board, axisColorOf(s, move), childColorOf(s, move), policy, engine)) break;
    }
  }
  return positions;
}

std::vector<Position> oddPositions(unsigned seed, int count) {
  Engine engine(seed);
  std::vector<Position> positions;
  for (int i = 0; i < count; ++i) {
    Position p = someGamePosition(engine);
    switch (i % 7) {
      case 0: addGarbage(p, engine), p.kind = "garbage"; break;
      case 1: addFloatingBlobs(p, engine), p.kind = "floating"; break;
      case 2: addHighBlobs(p, engine), p.kind = "rows 13 and 14"; break;
      case 3: p.board = randomStacks(engine, 9, 12, pick(engine, 2, 4)), p.kind = "near full"; break;
      case 4: addGroup(p, engine), p.kind = "group on the board"; break;
      case 5: makePairsEqual(p, engine), p.kind = "equal pairs"; break;
      case 6:
        p.board = randomStacks(engine, 0, 8, 3), makePairsEqual(p, engine), p.kind = "three colours";
        break;
    }
    positions.push_back(p);
  }
  return positions;
}
}  // namespace reference
