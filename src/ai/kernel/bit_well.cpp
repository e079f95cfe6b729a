#include "ai/kernel/bit_well.h"

#include <algorithm>
#include <cstring>

#include "board/chain.h"

namespace bitwell {
namespace {
// Bits 1..topRow of a column.
constexpr unsigned columnRows(int topRow) { return (1u << (topRow + 1)) - 2u; }

WellBits* planeOf(Well& well, CellCode code) {
  if (isColor(code)) return &well.color[code - 1];
  if (code == Garbage) return &well.garbage;
  return nullptr;
}

// Drops the rows in `holes` out of the low bits of a column, the rows above sliding down. Each
// run of adjacent holes goes with one shift, the highest run first so lower ones stay put. The
// runs are found once per column and applied to every plane.
struct ColumnSqueeze {
  std::array<unsigned, 8> below;  // the rows under each run
  std::array<int, 8> length;
  int runs = 0;

  explicit ColumnSqueeze(unsigned holes) {
    while (holes != 0) {
      const int top = std::bit_width(holes) - 1;
      const unsigned filledBelow = ~holes & ((1u << top) - 1u);
      const int bottom = std::bit_width(filledBelow);  // the run is rows bottom..top
      below[runs] = (1u << bottom) - 1u;
      length[runs] = top - bottom + 1;
      ++runs;
      holes &= below[runs - 1];
    }
  }

  unsigned operator()(unsigned segment) const {
    for (int i = 0; i < runs; ++i) segment = (segment & below[i]) | ((segment >> length[i]) & ~below[i]);
    return segment;
  }
};

int popcount16(unsigned v) {
  v -= (v >> 1) & 0x5555u;
  v = (v & 0x3333u) + ((v >> 2) & 0x3333u);
  v = (v + (v >> 4)) & 0x0F0Fu;
  return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}

constexpr std::array<WellBits, 16> makeRowMasks() {
  std::array<WellBits, 16> rows{};
  for (int y = 1; y <= 15; ++y) rows[y] = rowsMask(y, y);
  return rows;
}
constexpr std::array<WellBits, 16> RowMasks = makeRowMasks();
constexpr WellBits Row13 = rowsMask(13, 13);
constexpr WellBits SearchRows = rowsMask(1, 13);

// The position of a group's first cell in the search simulator's row-by-row scan.
int scanKey(WellBits group) {
  for (int y = 1; y <= 12; ++y) {
    const WellBits row = group & RowMasks[y];
    if (row != 0) {
      const auto low = static_cast<std::uint64_t>(row);
      const int bit =
          low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(row >> 64));
      return y * 8 + bit / 16;
    }
  }
  return 0;
}

// Entries from `count` on are left unset: the record is filled for every colour of every pass.
struct Groups {
  std::array<WellBits, 18> group;
  std::array<int, 18> size;
  int count = 0;
};

// The groups of four or more of one colour that hold a seed cell, in no particular order.
void findGroups(WellBits colorCells, WellBits seeds, Groups& found) {
  const WellBits region = colorCells & GroupRows;
  WellBits open = seeds & region;
  found.count = 0;
  if (open == 0) return;
  open &= neighbours(region);  // a blob with no neighbour of its colour is a group of one
  while (open != 0) {
    const WellBits group = flood(lowestBit(open), region);
    open &= ~group;
    if (!hasFourOrMore(group)) continue;
    found.group[found.count] = group;
    found.size[found.count] = popcount(group);
    ++found.count;
  }
}
}  // namespace

Well wellFromBoard(const Board& board, int topRow) {
  Well well;
  for (int x = 1; x <= 6; ++x) {
    for (int y = 1; y <= topRow; ++y) {
      if (WellBits* plane = planeOf(well, board.at(x, y))) *plane |= cellBit(x, y);
    }
  }
  return well;
}

CellCode cellAt(const Well& well, int x, int y) {
  const WellBits bit = cellBit(x, y);
  for (int k = 0; k < 4; ++k) {
    if (well.color[k] & bit) return k + 1;
  }
  return (well.garbage & bit) ? Garbage : Empty;
}

void setCell(Well& well, int x, int y, CellCode code) {
  const WellBits bit = cellBit(x, y);
  for (WellBits& plane : well.color) plane &= ~bit;
  well.garbage &= ~bit;
  if (WellBits* plane = planeOf(well, code)) *plane |= bit;
}

// A plane as its eight 16-bit columns: column x of the mask is element x on every little-endian
// machine, so settling reads and writes columns without shifting 128-bit values.
using PlaneColumns = std::array<std::uint16_t, 8>;
static_assert(std::endian::native == std::endian::little, "columns are read from the mask's bytes");
static_assert(sizeof(PlaneColumns) == sizeof(WellBits));

WellBits settle(Well& well, int topRow) {
  const unsigned rows = columnRows(topRow);
  std::array<PlaneColumns, 5> planes;
  for (int k = 0; k < 4; ++k) std::memcpy(&planes[k], &well.color[k], sizeof(WellBits));
  std::memcpy(&planes[4], &well.garbage, sizeof(WellBits));
  PlaneColumns moved{};
  bool changed = false;
  for (int x = 1; x <= 6; ++x) {
    const unsigned column = (planes[0][x] | planes[1][x] | planes[2][x] | planes[3][x] | planes[4][x]) & rows;
    if (((column >> 1) & ((column >> 1) + 1)) == 0) continue;  // rows 1..n filled, nothing above
    const unsigned packed = ((1u << popcount16(column)) - 1u) << 1;
    const unsigned holes = ~column & ((1u << (std::bit_width(column) - 1)) - 1u) & rows;
    // Only the rows above the lowest hole move: a plane with no blob there keeps its column.
    const unsigned moving = rows & ~((1u << std::countr_zero(holes)) - 1u);
    const ColumnSqueeze squeeze(holes);
    for (PlaneColumns& plane : planes) {
      const unsigned segment = plane[x];
      if ((segment & moving) == 0) continue;
      plane[x] = static_cast<std::uint16_t>((squeeze(segment & rows) & rows) | (segment & ~rows));
    }
    moved[x] = static_cast<std::uint16_t>(packed & moving);
    changed = true;
  }
  WellBits movedCells = 0;
  if (!changed) return movedCells;
  for (int k = 0; k < 4; ++k) std::memcpy(&well.color[k], &planes[k], sizeof(WellBits));
  std::memcpy(&well.garbage, &planes[4], sizeof(WellBits));
  std::memcpy(&movedCells, &moved, sizeof(WellBits));
  return movedCells;
}

namespace {
// Plays a chain on from step summary.chainCount, adding to `summary`.
ChainSummary playOn(Well& well, WellBits seeds, Rules rules, ChainRecord* record, ChainSummary summary) {
  const int topRow = rules == Rules::Game ? 14 : 13;
  Groups found;
  for (int step = summary.chainCount; step < 20; ++step) {
    int erased = 0;
    int groupBonusSum = 0;
    int colors = 0;
    WellBits cleared = 0;
    for (int k = 0; k < 4; ++k) {
      findGroups(well.color[k], seeds, found);
      if (found.count == 0) continue;
      ++colors;
      if (rules == Rules::Search && (well.color[k] & Row13) != 0) {
        // A same-colour blob in row 13 vanishes with a group it touches, and can join two groups:
        // the one met first in the row-by-row scan counts, the other goes uncounted with it.
        std::array<int, 18> order{};
        for (int i = 0; i < found.count; ++i) order[i] = i;
        std::sort(order.begin(), order.begin() + found.count,
                  [&](int l, int r) { return scanKey(found.group[l]) < scanKey(found.group[r]); });
        for (int i = 0; i < found.count; ++i) {
          const int g = order[i];
          if ((found.group[g] & well.color[k]) == 0) continue;
          const WellBits vanishing = flood(found.group[g], well.color[k] & SearchRows);
          well.color[k] &= ~vanishing;
          cleared |= vanishing;
          erased += found.size[g];
          groupBonusSum += groupBonus(found.size[g]);
        }
        continue;
      }
      for (int g = 0; g < found.count; ++g) {
        well.color[k] &= ~found.group[g];
        cleared |= found.group[g];
        erased += found.size[g];
        groupBonusSum += groupBonus(found.size[g]);
      }
    }
    if (record) record->fired[step] = cleared;
    if (erased == 0) return summary;
    well.garbage &= ~neighbours(cleared);
    int bonus = chainBonus(step) + groupBonusSum + colorBonus(colors);
    if (bonus == 0) bonus = 1;
    const int stepScore = bonus * erased * 10;
    summary.score += stepScore;
    summary.erased[step] = erased;
    summary.chainCount = step + 1;
    seeds = settle(well, topRow);
    if (record) {
      record->erased[step] = erased;
      record->stepScore[step] = stepScore;
      record->well[record->wells] = well;
      record->noteTops(record->wells++);
    }
  }
  if (record) record->fired[20] = 0;
  return summary;
}

// The first well in which a colour rider alone would belong to a group of four or more, or stand
// above row 12; record.wells when there is none.
int firstWellRiderJoins(const ChainRecord& record, const Rider& rider) {
  for (int i = 0; i < record.wells; ++i) {
    const int y = record.riderRow(i, rider);
    if (y > 12 || joinsGroupOfFour(record.well[i], rider.color - 1, cellBit(rider.column, y))) return i;
  }
  return record.wells;
}
}  // namespace

ChainSummary playChain(Well& well, WellBits seeds, Rules rules, ChainRecord* record) {
  if (record) {
    record->well[0] = well;
    record->noteTops(0);
    record->wells = 1;
  }
  return playOn(well, seeds, rules, record, ChainSummary{});
}

ChainSummary playChainOnFrom(const ChainRecord& record, int from, const std::array<Rider, 2>& riders,
                             Rules rules, Well& end) {
  ChainSummary before;
  for (int step = 0; step < from; ++step) {
    before.score += record.stepScore[step];
    before.erased[step] = record.erased[step];
  }
  before.chainCount = from;
  end = record.well[from];
  WellBits riderCells = 0;
  for (const Rider& rider : riders) {
    const WellBits cell = cellBit(rider.column, record.riderRow(from, rider));
    end.color[rider.color - 1] |= cell;
    riderCells |= cell;
  }
  // The groups that fire now hold a blob the pass erased without the riders, or a rider.
  return playOn(end, record.fired[from] | riderCells, rules, nullptr, before);
}

bool placePair(Well& well, Move move, CellCode axis, CellCode child, WellBits& touched) {
  const int childX = move.x + childDx[move.r];
  const int childY = 13 + childDy[move.r];
  const WellBits occupied = well.occupied();
  if (occupied & cellBit(move.x, 13)) return false;
  if (childX < 1 || childX > 6 || (occupied & cellBit(childX, childY))) return false;
  setCell(well, move.x, 13, axis);
  setCell(well, childX, childY, child);
  touched = settle(well, 14) | cellBit(move.x, 13) | cellBit(childX, childY);
  if (move.r == Up) setCell(well, move.x, 14, Empty);
  return true;
}

int firstWellRidersJoin(const ChainRecord& record, const std::array<Rider, 2>& riders) {
  for (const Rider& rider : riders) {
    if (!isColor(rider.color)) return 0;
  }
  for (int i = 0; i < record.wells; ++i) {
    const Well& well = record.well[i];
    std::array<WellBits, 4> riderCells{};
    for (const Rider& rider : riders) {
      const int y = record.riderRow(i, rider);
      if (y > 12) return i;
      riderCells[rider.color - 1] |= cellBit(rider.column, y);
    }
    for (int k = 0; k < 4; ++k) {
      if (riderCells[k] != 0 && joinsGroupOfFour(well, k, riderCells[k])) return i;
    }
  }
  return record.wells;
}

int firstWellRidersJoin(const ChainRecord& record, const std::array<Rider, 2>& riders,
                        RiderVerdicts& verdicts) {
  if (riders[0].color == riders[1].color || !isColor(riders[0].color) || !isColor(riders[1].color))
    return firstWellRidersJoin(record, riders);
  int first = record.wells;
  for (const Rider& rider : riders) {
    std::uint8_t& verdict =
        verdicts.verdict[((rider.column - 1) * 2 + (rider.onOtherRider ? 1 : 0)) * 4 + rider.color - 1];
    if (verdict == 0) verdict = static_cast<std::uint8_t>(1 + firstWellRiderJoins(record, rider));
    first = std::min(first, verdict - 1);
  }
  return first;
}

void addRiders(const ChainRecord& record, const std::array<Rider, 2>& riders, ChainRecord& withRiders) {
  withRiders.wells = record.wells;
  for (int i = 0; i < record.wells; ++i) {
    withRiders.well[i] = record.well[i];
    withRiders.top[i] = record.top[i];
    for (const Rider& rider : riders) {
      const int y = record.riderRow(i, rider);
      withRiders.well[i].color[rider.color - 1] |= cellBit(rider.column, y);
      withRiders.top[i][rider.column] =
          std::max<std::uint8_t>(withRiders.top[i][rider.column], static_cast<std::uint8_t>(y));
    }
  }
  withRiders.fired = record.fired;
  withRiders.erased = record.erased;
  withRiders.stepScore = record.stepScore;
}

#if defined(__SSE2__)
namespace {
// The bit count of each byte.
__m128i byteCounts(__m128i v) {
  const __m128i m1 = _mm_set1_epi8(0x55);
  const __m128i m2 = _mm_set1_epi8(0x33);
  const __m128i m4 = _mm_set1_epi8(0x0F);
  v = _mm_sub_epi8(v, _mm_and_si128(_mm_srli_epi16(v, 1), m1));
  v = _mm_add_epi8(_mm_and_si128(v, m2), _mm_and_si128(_mm_srli_epi16(v, 2), m2));
  return _mm_and_si128(_mm_add_epi8(v, _mm_srli_epi16(v, 4)), m4);
}
}  // namespace
#endif

int sumOfSquaredSmallGroups(WellBits colorCells) {
  // A group of at most three blobs is a single blob, a pair or a path of three around a middle
  // blob with two neighbours, so with c blobs, e joined neighbour pairs and m middle blobs the
  // sum 1 x singles + 4 x pairs + 9 x paths comes to c + 2e + 2m.
  const WellBits cells = colorCells & GroupRows;
  if (cells == 0) return 0;
#if defined(__SSE2__)
  // The same on one register: rows 1..12 never reach row 0 or 15, so steps up and down stay
  // inside a 64-bit half, and the weighted byte counts (at most 8 + 2 x 3 x 8 a byte) are added
  // up by a sum of absolute differences against zero.
  __m128i m;
  std::memcpy(&m, &cells, sizeof m);
  const __m128i above = _mm_and_si128(m, _mm_srli_epi64(m, 1));
  const __m128i below = _mm_and_si128(m, _mm_slli_epi64(m, 1));
  const __m128i left = _mm_and_si128(m, _mm_slli_si128(m, 2));
  const __m128i right = _mm_and_si128(m, _mm_srli_si128(m, 2));
  const __m128i middle =
      _mm_or_si128(_mm_or_si128(_mm_and_si128(above, _mm_or_si128(below, _mm_or_si128(left, right))),
                                _mm_and_si128(below, _mm_or_si128(left, right))),
                   _mm_and_si128(left, right));
  const __m128i joined = _mm_add_epi8(byteCounts(above), _mm_add_epi8(byteCounts(right), byteCounts(middle)));
  const __m128i weighted = _mm_add_epi8(byteCounts(m), _mm_add_epi8(joined, joined));
  const __m128i sums = _mm_sad_epu8(weighted, _mm_setzero_si128());
  return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
#else
  const WellBits m = cells;
  const WellBits above = m & (m >> 1);
  const WellBits below = m & (m << 1);
  const WellBits left = m & (m << 16);
  const WellBits right = m & (m >> 16);
  const WellBits middle = (above & (below | left | right)) | (below & (left | right)) | (left & right);
  return popcount(m) + 2 * (popcount(above) + popcount(right)) + 2 * popcount(middle);
#endif
}

}  // namespace bitwell
