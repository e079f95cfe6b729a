// The search AI as written: its own byte grid, recursive group count and erase, a candidate
// list of every non-lost position sorted stably at the end.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/chain.h"
#include "sys/console.h"
#include "reference_ais.h"

namespace reference {
namespace {
// Cells are stored row by row, eight to a row, so (3, 12) is index 99. Columns 0 and 7 and rows 0
// and 14 are the border, which lets the recursions below run without bounds checks.
struct Grid {
  std::array<std::int8_t, 8 * 15> cells{};
  std::int8_t& at(int x, int y) { return cells[y * 8 + x]; }
  std::int8_t at(int x, int y) const { return cells[y * 8 + x]; }
};

using Visited = std::array<std::uint8_t, 8 * 15>;

struct Pair {
  CellCode axis;
  CellCode child;
};

struct Drop {
  int axisColumn;
  int axisOffset;
  int childColumn;
  int childOffset;
  Move move;
};

struct Candidate {
  int value;
  int x;
  int r;
};

// The order matters twice: it fixes the order of candidates, and the first 11 entries (Up and
// Right) must cover every distinct result of a pair of equal colours. Down mirrors Up, and Left at
// column 2 fills the same cells as Right at column 1 with the colours swapped.
std::array<Drop, 22> makeDrops() {
  std::array<Drop, 22> drops{};
  int i = 0;
  for (int c = 1; c <= 6; ++c) drops[i++] = {c, 1, c, 2, {c, Up}};
  for (int c = 1; c <= 5; ++c) drops[i++] = {c, 1, c + 1, 1, {c, Right}};
  for (int c = 1; c <= 6; ++c) drops[i++] = {c, 2, c, 1, {c, Down}};
  for (int c = 2; c <= 6; ++c) drops[i++] = {c, 1, c - 1, 1, {c, Left}};
  return drops;
}

const std::array<Drop, 22> drops = makeDrops();

// Scans from the top, so a gap under a floating blob counts as filled: blobs in rows 1 and 5 alone
// give height 5.
int height(const Grid& g, int x) {
  for (int y = 13; y >= 1; --y) {
    if (g.at(x, y) != Empty) return y;
  }
  return 0;
}

// Blobs in row 13 do not count towards a group. The visited map is shared over one scan of the
// board, so a group is measured in full once and its other cells then return 0.
int count(const Grid& g, int x, int y, CellCode k, Visited& visited) {
  if (visited[y * 8 + x] || g.at(x, y) != k || y >= 13) return 0;
  visited[y * 8 + x] = 1;
  return 1 + count(g, x, y - 1, k, visited) + count(g, x, y + 1, k, visited) +
         count(g, x - 1, y, k, visited) + count(g, x + 1, y, k, visited);
}

// Clears garbage next to the group but does not spread through it. There is no row limit here, so
// a blob of the colour in row 13 that touches the group goes too, although count left it out.
int erase(Grid& g, int x, int y, CellCode k) {
  std::int8_t& cell = g.at(x, y);
  if (cell != k) {
    if (cell == Garbage) cell = Empty;
    return 0;
  }
  cell = Empty;
  return 1 + erase(g, x, y - 1, k) + erase(g, x, y + 1, k) + erase(g, x - 1, y, k) + erase(g, x + 1, y, k);
}

// Plays the chain out on g itself, at most 20 steps, and returns its score. All groups of a step
// go before anything falls, and a board without a group is left as it is, floating blobs included.
int simulate(Grid& g) {
  int score = 0;
  for (int s = 0; s < 20; ++s) {
    Visited visited{};
    int erased = 0;
    int groupBonusSum = 0;
    unsigned colors = 0;
    for (int y = 1; y <= 13; ++y) {
      for (int x = 1; x <= 6; ++x) {
        const CellCode k = g.at(x, y);
        if (!isColor(k)) continue;
        const int n = count(g, x, y, k, visited);
        if (n < 4) continue;
        colors |= 1u << (k - 1);
        g.at(x, y) = Empty;
        erase(g, x, y - 1, k);
        erase(g, x, y + 1, k);
        erase(g, x - 1, y, k);
        erase(g, x + 1, y, k);
        erased += n;
        groupBonusSum += groupBonus(n);
      }
    }
    if (erased == 0) break;
    int bonus = chainBonus(s) + groupBonusSum + colorBonus(std::popcount(colors));
    // Without this a plain group would score nothing: four blobs with a bonus sum of 0 give 4 * 1
    // * 10 = 40.
    if (bonus == 0) bonus = 1;
    score += erased * bonus * 10;
    // Lets each column fall by packing its blobs downwards in order: with blobs in rows 1 and 4,
    // the upper one moves to row 2.
    for (int x = 1; x <= 6; ++x) {
      int write = 1;
      for (int y = 1; y <= 13; ++y) {
        const std::int8_t c = g.at(x, y);
        if (c == Empty) continue;
        if (y != write) {
          g.at(x, write) = c;
          g.at(x, y) = Empty;
        }
        ++write;
      }
    }
  }
  return score;
}

// Empty for a lost position only; every other value, -1 included, stays in the search.
std::optional<int> evaluate(Grid& g) {
  // The chain is resolved in the caller's grid, so the loss checks judge the settled board and
  // node goes on searching from it.
  const int cs = simulate(g);
  for (int x = 1; x <= 6; ++x) {
    if (g.at(x, 13) != Empty) return std::nullopt;
  }
  for (int x = 2; x <= 5; ++x) {
    if (g.at(x, 11) != Empty || g.at(x, 12) != Empty) return std::nullopt;
  }
  std::array<int, 7> h{};
  for (int x = 1; x <= 6; ++x) h[x] = height(g, x);
  // Flat boards score higher: heights from 3 to 7 give 6. A spread above 10 makes this negative,
  // which is why a lost position needs nullopt and not a special number.
  const int shape =
      10 - (*std::max_element(h.begin() + 1, h.end()) - *std::min_element(h.begin() + 1, h.end()));
  int potential = 0;
  for (int x = 1; x <= 6; ++x) {
    for (CellCode k = 1; k <= 4; ++k) {
      Grid t = g;
      // Heights are at most 12 after the checks above, so y stays within row 13, where count
      // returns 0 and no trial fires.
      const int y = h[x] + 1;
      t.at(x, y) = static_cast<std::int8_t>(k);
      Visited visited{};
      if (count(t, x, y, k, visited) >= 4) {
        const int s = simulate(t);
        if (s > potential) potential = s;
      }
    }
  }
  // 78 is 6 columns of 13 rows. Heights adding up to 59 leave 19, so the potential is halved on a
  // nearly full board.
  const int empty = 78 - (h[1] + h[2] + h[3] + h[4] + h[5] + h[6]);
  if (empty < 20) potential = potential / 2;
  return std::max(potential, cs) + shape;
}

void node(const Grid& g, const std::array<Pair, 3>& pairs, int d, int maxDepth, Move first,
          std::vector<Candidate>& candidates) {
  const CellCode a = pairs[d].axis;
  const CellCode c = pairs[d].child;
  const int entries = a == c ? 11 : 22;
  for (int i = 0; i < entries; ++i) {
    const Drop& drop = drops[i];
    const int ya = height(g, drop.axisColumn) + drop.axisOffset;
    const int yc = height(g, drop.childColumn) + drop.childOffset;
    if (ya > 13 || yc > 13) continue;
    Grid n = g;
    n.at(drop.axisColumn, ya) = static_cast<std::int8_t>(a);
    n.at(drop.childColumn, yc) = static_cast<std::int8_t>(c);
    const Move path = d == 0 ? drop.move : first;
    const std::optional<int> v = evaluate(n);
    if (!v) continue;
    // Positions of every depth go into one list under their first move, so a good board after one
    // pair competes with those after three.
    candidates.push_back({*v, path.x, path.r});
    if (d < maxDepth) node(n, pairs, d + 1, maxDepth, path, candidates);
  }
}

void print(const Grid& g, int runNumber, Console& console) {
  console.print("print : %d\n", runNumber);
  for (int y = 13; y >= 1; --y) {
    console.print("%d%d%d%d%d%d\n", g.at(1, y), g.at(2, y), g.at(3, y), g.at(4, y), g.at(5, y), g.at(6, y));
  }
}

Grid gridOf(const Board& board) {
  Grid g;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool border = x == 0 || x == 7 || y == 0 || y == 14;
      g.at(x, y) = static_cast<std::int8_t>(border ? Wall : board.at(x, y));
    }
  }
  return g;
}

std::array<Pair, 3> pairsOf(const NextSequence& next) {
  std::array<Pair, 3> pairs{};
  for (int i = 0; i < 3; ++i) pairs[i] = {axisColorOf(next, i), childColorOf(next, i)};
  return pairs;
}
}  // namespace

std::vector<SearchCandidate> searchCandidates(const Board& board, const NextSequence& next, int maxDepth) {
  std::vector<Candidate> candidates;
  node(gridOf(board), pairsOf(next), 0, maxDepth, NoMove, candidates);
  std::vector<SearchCandidate> list;
  for (const Candidate& c : candidates) list.push_back({c.value, c.x, c.r});
  return list;
}

std::optional<int> searchEvaluate(const Board& board) {
  Grid g = gridOf(board);
  return evaluate(g);
}

int searchSimulate(const Board& board) {
  Grid g = gridOf(board);
  return simulate(g);
}

Move AiSearch(Board board, NextSequence next, int runNumber, Console& console) {
  Move result{0, 0};
  const Grid g = gridOf(board);
  const std::array<Pair, 3> pairs = pairsOf(next);
  print(g, runNumber, console);
  for (const Pair& p : pairs) console.print("[%d,%d]\n", p.axis, p.child);
  std::vector<Candidate> candidates;
  node(g, pairs, 0, 2, NoMove, candidates);
  // The best candidate ends up last. Because the sort is stable, the one found last wins among
  // equal values, so both the search order and the stability affect the move.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& l, const Candidate& r) { return l.value < r.value; });
  const std::size_t shown = std::min<std::size_t>(5, candidates.size());
  for (std::size_t i = candidates.size() - shown; i < candidates.size(); ++i) {
    console.print("%d,%d,%d\n", candidates[i].value, candidates[i].x, candidates[i].r);
  }
  if (!candidates.empty()) result = {candidates.back().x, candidates.back().r};
  return result;
}
}  // namespace reference
