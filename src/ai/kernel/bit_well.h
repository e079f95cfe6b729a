#pragma once
// A well packed as one 128-bit mask per kind of blob, for the searching AIs. Bit x * 16 + y
// stands for cell (x, y), the same column-major order as Board; walls and the floor are not
// stored, so every mask holds only cells of columns 1..6, rows 1..15.
//
// Two rule sets share the masks: the game's (groups in rows 1..12, gravity over rows 1..14)
// and the search AI's own grid (groups counted in rows 1..12 but erased through row 13,
// gravity over rows 1..13, nothing above). Chains are played with "seeds": a vanish pass only
// looks at groups that hold a seed cell. On a board where nothing fires, a new group of four
// must hold a cell that was just added or moved, so the seeds of a pass are the cells placed
// or moved by the gravity before it; a board that may already hold a group is scanned whole.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/board.h"

__extension__ typedef unsigned __int128 WellBits;

namespace bitwell {

namespace detail {
constexpr std::array<WellBits, 128> makeCellBits() {
  std::array<WellBits, 128> bits{};
  for (int i = 0; i < 128; ++i) bits[i] = WellBits{1} << i;
  return bits;
}
inline constexpr std::array<WellBits, 128> CellBits = makeCellBits();
}  // namespace detail

// Looked up: a 128-bit shift by a variable amount takes a branch and a handful of instructions.
constexpr WellBits cellBit(int x, int y) { return detail::CellBits[x * 16 + y]; }

// Columns left..right, rows lo..hi.
constexpr WellBits areaMask(int left, int right, int lo, int hi) {
  WellBits m = 0;
  for (int x = left; x <= right; ++x)
    for (int y = lo; y <= hi; ++y) m |= cellBit(x, y);
  return m;
}

// Columns 1..6, rows lo..hi.
constexpr WellBits rowsMask(int lo, int hi) { return areaMask(1, 6, lo, hi); }

inline constexpr WellBits GroupRows = rowsMask(1, 12);  // rows that count for groups
inline constexpr WellBits AllCells = rowsMask(1, 15);

constexpr WellBits neighbours(WellBits m) { return (m << 1) | (m >> 1) | (m << 16) | (m >> 16); }

// The connected part of `region` reached from `seed` (seed cells outside the region are dropped).
// Regions hold rows 1..13 only, so a step up or down never needs to cross from one 64-bit half
// to the other (bits 63 and 64 are row 15 and row 0): with SSE2 each step is a handful of
// instructions on one register, shifting the halves by a bit and the whole by two bytes.
#if defined(__SSE2__)
inline __m128i floodStep(__m128i g, __m128i region) {
  const __m128i vertical = _mm_or_si128(_mm_slli_epi64(g, 1), _mm_srli_epi64(g, 1));
  const __m128i horizontal = _mm_or_si128(_mm_slli_si128(g, 2), _mm_srli_si128(g, 2));
  return _mm_and_si128(_mm_or_si128(g, _mm_or_si128(vertical, horizontal)), region);
}

inline WellBits flood(WellBits seed, WellBits region) {
  const auto low = [](WellBits m) { return static_cast<long long>(static_cast<std::uint64_t>(m)); };
  const auto high = [](WellBits m) { return static_cast<long long>(static_cast<std::uint64_t>(m >> 64)); };
  const __m128i r = _mm_set_epi64x(high(region), low(region));
  __m128i g = _mm_and_si128(_mm_set_epi64x(high(seed), low(seed)), r);
  // Two steps between tests: a set that two steps leave as it was is the whole part.
  for (;;) {
    const __m128i n = floodStep(floodStep(g, r), r);
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(n, g)) == 0xFFFF) break;
    g = n;
  }
  const auto lo = static_cast<std::uint64_t>(_mm_cvtsi128_si64(g));
  const auto hi = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(g, g)));
  return (static_cast<WellBits>(hi) << 64) | lo;
}
#else
inline WellBits flood(WellBits seed, WellBits region) {
  WellBits g = seed & region;
  for (;;) {
    const WellBits n = (g | neighbours(g)) & region;
    if (n == g) return g;
    g = n;
  }
}
#endif

// Counted with shifts and masks: the build targets processors without a population-count
// instruction, where std::popcount becomes a library call.
inline int popcount(WellBits m) {
  constexpr std::uint64_t m1 = 0x5555555555555555ULL, m2 = 0x3333333333333333ULL, m4 = 0x0F0F0F0F0F0F0F0FULL;
  std::uint64_t lo = static_cast<std::uint64_t>(m);
  std::uint64_t hi = static_cast<std::uint64_t>(m >> 64);
  lo -= (lo >> 1) & m1;
  hi -= (hi >> 1) & m1;
  lo = (lo & m2) + ((lo >> 2) & m2);
  hi = (hi & m2) + ((hi >> 2) & m2);
  const std::uint64_t bytes = ((lo + (lo >> 4)) & m4) + ((hi + (hi >> 4)) & m4);  // at most 16 a byte
  return static_cast<int>((bytes * 0x0101010101010101ULL) >> 56);
}

inline WellBits lowestBit(WellBits m) { return m & (~m + 1); }

// Cheaper than a count when only "four or more" matters: clears the lowest set bit thrice.
inline bool hasFourOrMore(WellBits m) {
  m &= m - 1;
  m &= m - 1;
  m &= m - 1;
  return m != 0;
}

// Rows 1..15 of column x as bits 1..15 of a 16-bit value: the mask's 16-bit word x on a
// little-endian machine, read without a 128-bit shift by a variable amount.
inline unsigned columnOf(WellBits m, int x) {
  static_assert(std::endian::native == std::endian::little, "column x is the mask's 16-bit word x");
  std::uint16_t column;
  std::memcpy(&column, reinterpret_cast<const unsigned char*>(&m) + 2 * x, sizeof column);
  return column;
}

enum class Rules { Game, Search };

struct Well {
  std::array<WellBits, 4> color{};  // Red..Green
  WellBits garbage = 0;

  WellBits occupied() const { return color[0] | color[1] | color[2] | color[3] | garbage; }
  bool operator==(const Well&) const = default;
};

// The group a blob of colour index k put at `cell` would belong to, the cell itself included.
inline WellBits groupWith(const Well& well, int k, WellBits cell) {
  const WellBits sameColor = well.color[k] & GroupRows;
  if ((neighbours(cell) & sameColor) == 0) return cell;
  return flood(cell, sameColor | cell);
}

// Whether blobs of colour index k put at `cells` (at most two, in rows 1..12) make a group of
// four or more with the well's blobs of that colour. Blobs touching none of them cannot.
inline bool joinsGroupOfFour(const Well& well, int k, WellBits cells) {
  const WellBits sameColor = well.color[k] & GroupRows;
  if ((neighbours(cells) & sameColor) == 0) return false;
  return hasFourOrMore(flood(cells, sameColor | cells));
}

// Whether a well that held no group of four before its `seeds` were placed or moved may hold one
// now: some seed touches blobs of its colour that, with the seeds of that colour, make four.
// Never false for a well where a chain starts; playChain can be skipped when it is.
inline bool seedsMayFire(const Well& well, WellBits seeds) {
  for (int k = 0; k < 4; ++k) {
    const WellBits cells = seeds & well.color[k] & GroupRows;
    if (cells != 0 && joinsGroupOfFour(well, k, cells)) return true;
  }
  return false;
}

// Cells with codes other than 0..4 and 6 have no place here: the game never makes them.
Well wellFromBoard(const Board& board, int topRow);
CellCode cellAt(const Well& well, int x, int y);
void setCell(Well& well, int x, int y, CellCode code);

// setCell for a cell known to be empty, without clearing it first.
inline void setEmptyCell(Well& well, WellBits cell, CellCode code) {
  if (isColor(code)) {
    well.color[code - 1] |= cell;
  } else if (code == Garbage) {
    well.garbage |= cell;
  }
}

// What a chain did: its score, its steps and each step's erased blobs (the first 20).
struct ChainSummary {
  int score = 0;
  int chainCount = 0;
  std::array<int, 20> erased{};
};

// A blob added on top of a column (on top of the other rider when `onOtherRider`).
struct Rider {
  int column = 0;
  CellCode color = Empty;
  bool onOtherRider = false;
};

// The wells a chain went through: the start, then the well after each step's gravity; and what
// each step erased and scored.
struct ChainRecord {
  int wells = 0;
  std::array<Well, 21> well;
  std::array<WellBits, 21> fired;  // the colour blobs each pass erased (none on the last)
  std::array<int, 20> erased;      // how many of them it counted
  std::array<int, 20> stepScore;
  std::array<std::array<std::uint8_t, 8>, 21> top;  // by well and column: the highest blob's row, or 0

  // Row of a rider on top of well i.
  int riderRow(int i, const Rider& rider) const;
  // Notes the tops of well i from its blobs.
  void noteTops(int i);
};

// Lets the blobs of rows 1..topRow fall; returns the cells that moved (where they now stand).
WellBits settle(Well& well, int topRow);

// Plays the chain out like resolveChain (Game) or the search AI's simulator (Search), keeping
// the wells it passes through in `record` when one is given.
ChainSummary playChain(Well& well, WellBits seeds, Rules rules, ChainRecord* record = nullptr);

// Row of the highest blob of column x among rows 1..14, or 0.
inline int highestRow(WellBits occupied, int x) {
  const unsigned column = columnOf(occupied, x) & 0x7FFEu;
  return column == 0 ? 0 : std::bit_width(column) - 1;
}

inline int ChainRecord::riderRow(int i, const Rider& rider) const {
  return top[i][rider.column] + 1 + (rider.onOtherRider ? 1 : 0);
}

inline void ChainRecord::noteTops(int i) {
  const WellBits occupied = well[i].occupied();
  for (int x = 1; x <= 6; ++x) top[i][x] = static_cast<std::uint8_t>(highestRow(occupied, x));
}

// The first well of a recorded chain in which one of two colour riders would belong to a group
// of four or more (or stand above row 12), or record.wells when there is none; 0 when a rider is
// not a colour. Until that well every pass erases the same groups with the riders as without,
// the riders sinking on top of their columns.
int firstWellRidersJoin(const ChainRecord& record, const std::array<Rider, 2>& riders);

// The chain a well with two riders goes through, when the riders first join a group in well
// `from` of the recorded chain without them: the recorded steps before it, then the chain played
// on from that well with the riders on top. Leaves the last well in `end`.
ChainSummary playChainOnFrom(const ChainRecord& record, int from, const std::array<Rider, 2>& riders,
                             Rules rules, Well& end);

// The record of the same chain with two riders that join no firing group on top of their
// columns in every well: the chain a well with the riders on it goes through.
void addRiders(const ChainRecord& record, const std::array<Rider, 2>& riders, ChainRecord& withRiders);

// What firstWellRidersJoin found for single riders on one recorded chain, by column, level and
// colour (0 not asked yet, else 1 + the well): the positions below a position put the same
// riders on its trials' chains again and again.
struct RiderVerdicts {
  std::array<std::uint8_t, 6 * 2 * 4> verdict{};
};

// The same, answered from `verdicts` for two riders of different colours, which cannot join each
// other's groups, and worked out whole for two of one colour.
int firstWellRidersJoin(const ChainRecord& record, const std::array<Rider, 2>& riders,
                        RiderVerdicts& verdicts);

// The game's trial placement; false, with the well unchanged, when a start cell is taken.
// `touched` gets the placed and moved cells.
bool placePair(Well& well, Move move, CellCode axis, CellCode child, WellBits& touched);

// Stack height of column x: filled cells from row 1 up to the first empty one, at most 14.
inline int stackHeight(WellBits occupied, int x) {
  const int h = std::countr_one(columnOf(occupied, x) >> 1);
  return h < 14 ? h : 14;
}

using StackHeights = std::array<int, 7>;  // columns 1..6; element 0 unused

inline StackHeights stackHeights(WellBits occupied) {
  StackHeights h{};
  for (int x = 1; x <= 6; ++x) h[x] = stackHeight(occupied, x);
  return h;
}

// Where the game's trial placement puts a pair on a settled well (every blob of rows 1..14
// stands on the one below it) of the given stack heights: the same cells placePair fills,
// found without moving anything. False when a start cell is taken. `childCell` is 0 for a
// child that an Up placement leaves in row 14.
inline bool landPair(const StackHeights& h, Move move, WellBits& axisCell, WellBits& childCell) {
  const int x = move.x;
  if (h[x] > 12) return false;  // (x, 13) taken
  switch (move.r) {
    case Up:
      axisCell = cellBit(x, h[x] + 1);
      childCell = h[x] + 2 < 14 ? cellBit(x, h[x] + 2) : 0;
      return true;
    case Down:
      if (h[x] > 11) return false;  // (x, 12) taken
      childCell = cellBit(x, h[x] + 1);
      axisCell = cellBit(x, h[x] + 2);
      return true;
    default: {
      const int childX = x + childDx[move.r];
      if (h[childX] > 12) return false;  // (childX, 13) taken
      axisCell = cellBit(x, h[x] + 1);
      childCell = cellBit(childX, h[childX] + 1);
      return true;
    }
  }
}

// Whether a pair landed at these cells of a settled well that holds no group of four may start
// a chain: only a group holding a placed blob can fire. Never false for a pair that fires; true
// also when two blobs of one colour each touch groups that together, not apart, reach four.
inline bool landedPairFires(const Well& well, CellCode axis, CellCode child, WellBits axisCell,
                            WellBits childCell) {
  axisCell &= GroupRows;
  childCell &= GroupRows;
  if (axis == child) return isColor(axis) && joinsGroupOfFour(well, axis - 1, axisCell | childCell);
  return (isColor(axis) && joinsGroupOfFour(well, axis - 1, axisCell)) ||
         (isColor(child) && joinsGroupOfFour(well, child - 1, childCell));
}

// Sum over the groups of one colour's blobs in rows 1..12 of size x size (each blob adds the size
// of its group), for a well where no group has four blobs or more, such as the end of a chain.
int sumOfSquaredSmallGroups(WellBits colorCells);

}  // namespace bitwell
