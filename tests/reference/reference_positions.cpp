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
// Stress boards draw from the engine's raw output only: distributions differ between
// standard libraries, the engine does not.
int draw(Engine& engine, int lo, int hi) {
  return lo + static_cast<int>(engine() % static_cast<std::uint32_t>(hi - lo + 1));
}

NextSequence drawnSequence(Engine& engine, bool equalPairs) {
  NextSequence s;
  for (int k = 0; k < 128; ++k) {
    s[2 * k] = draw(engine, Red, Green);
    s[2 * k + 1] = equalPairs ? s[2 * k] : draw(engine, Red, Green);
  }
  return s;
}

int groupSizeWith(Board& b, int x, int y, CellCode c) {
  b.at(x, y) = c;
  VisitedMap visited{};
  const int n = countGroup(b, x, y, c, visited);
  b.at(x, y) = Empty;
  return n;
}

// Colour blobs (and now and then garbage) stacked to the given heights, row by row, so that
// no group of four forms: each blob takes the colour that makes the largest group below four,
// which leaves many groups of three of every colour.
Board quietStacks(Engine& engine, const std::array<int, 7>& heights, int garbagePercent) {
  Board b;
  initBoard(b);
  for (int y = 1; y <= 12; ++y) {
    for (int x = 1; x <= 6; ++x) {
      if (y > heights[x]) continue;
      if (draw(engine, 1, 100) <= garbagePercent) {
        b.at(x, y) = Garbage;
        continue;
      }
      CellCode best = Empty;
      int bestSize = 0;
      const int first = draw(engine, 0, 3);
      for (int i = 0; i < 4; ++i) {
        const CellCode c = Red + (first + i) % 4;
        const int n = groupSizeWith(b, x, y, c);
        if (n < 4 && n > bestSize) best = c, bestSize = n;
      }
      b.at(x, y) = best;
    }
  }
  return b;
}

std::array<int, 7> drawnHeights(Engine& engine, int lo, int hi) {
  std::array<int, 7> h{};
  for (int x = 1; x <= 6; ++x) h[x] = draw(engine, lo, hi);
  return h;
}

// The longest chain one blob on top of a column sets off.
int longestTrialChain(const Board& b) {
  int longest = 0;
  for (int x = 1; x <= 6; ++x) {
    const int y = stackOf(b, x) + 1;
    if (y > 12) continue;
    for (CellCode c = Red; c <= Green; ++c) {
      Board t = b;
      t.at(x, y) = c;
      ChainResult chain;
      resolveChain(t, chain);
      longest = std::max(longest, chain.chainCount);
    }
  }
  return longest;
}

// Of a few quiet boards, the one where a single blob sets off the longest chain.
Board waitingChain(Engine& engine, int lo, int hi, int garbagePercent) {
  Board best;
  int longest = -1;
  for (int tries = 0; tries < 40; ++tries) {
    const Board b = quietStacks(engine, drawnHeights(engine, lo, hi), garbagePercent);
    const int n = longestTrialChain(b);
    if (n > longest) best = b, longest = n;
  }
  return best;
}

void garbageOnTop(Board& b, Engine& engine) {
  for (int x = 1; x <= 6; ++x) {
    const int rows = draw(engine, 1, 3);
    for (int y = stackOf(b, x) + 1, n = 0; y <= 12 && n < rows; ++y, ++n) b.at(x, y) = Garbage;
  }
}

// A quiet well full to row 12 but for the top cells of one or two columns, (3, 12) among them
// now and then.
Board onePairFromFull(Engine& engine) {
  Board b = quietStacks(engine, {0, 12, 12, 12, 12, 12, 12}, 5);
  const int x1 = draw(engine, 1, 6);
  const int x2 = draw(engine, 1, 6);
  b.at(x1, 12) = Empty;
  if (x2 == x1)
    b.at(x1, 11) = Empty;
  else
    b.at(x2, 12) = Empty;
  return b;
}
}  // namespace

std::vector<Position> stressPositions(int perKind) {
  Engine engine(20261213);
  std::vector<Position> positions;
  for (int i = 0; i < perKind; ++i) {
    positions.push_back(
        {"tall stacks", quietStacks(engine, drawnHeights(engine, 10, 12), 0), drawnSequence(engine, false)});
    positions.push_back({"groups of three", quietStacks(engine, drawnHeights(engine, 4, 9), 0),
                         drawnSequence(engine, false)});
    Board covered = waitingChain(engine, 4, 8, 0);
    garbageOnTop(covered, engine);
    positions.push_back({"garbage above a chain", covered, drawnSequence(engine, false)});
    positions.push_back({"one pair from full", onePairFromFull(engine), drawnSequence(engine, false)});
    positions.push_back({"equal pairs on threes", quietStacks(engine, drawnHeights(engine, 3, 10), 3),
                         drawnSequence(engine, true)});
    positions.push_back({"waiting chain", waitingChain(engine, 5, 11, 0), drawnSequence(engine, false)});
  }
  return positions;
}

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
